#pragma once
// HTTP GET with a time-out, through libcurl on a worker thread. The caller polls the request
// once per frame (isDone, progress) and reads the answer on the main thread when done. Only
// http and https addresses are fetched, and a reply larger than maxBytes fails.
#include <atomic>
#include <memory>
#include <mutex>
#include <string>

namespace engine {

class HttpRequest {
 public:
  bool isDone() const { return done_.load(); }
  float progress() const { return progress_.load(); }  // 0 to 1; 0 while the size is unknown
  // Valid once done.
  bool ok() const { return isDone() && error_.empty() && status_ >= 200 && status_ < 300; }
  long statusCode() const { return isDone() ? status_ : 0; }
  const std::string& body() const { return body_; }
  const std::string& error() const { return error_; }
  void Abort() { aborted_ = true; }

 private:
  friend class Http;
  friend class HttpWorker;
  std::atomic<bool> done_{false};
  std::atomic<bool> aborted_{false};
  std::atomic<float> progress_{0};
  long status_ = 0;
  std::string body_;
  std::string error_;
};

class Http {
 public:
  static constexpr size_t kDefaultMaxBytes = 16 * 1024 * 1024;
  static std::shared_ptr<HttpRequest> Get(const std::string& url, double timeoutSeconds = 10,
                                          size_t maxBytes = kDefaultMaxBytes);
};

}  // namespace engine
