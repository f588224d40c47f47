#pragma once
// An HTTP GET of `url` that its owner drives: OnRequest starts it, the owner polls isDone once a
// frame and then calls OnResponse, which sets text (the reply, or "timeout") and the error flag
// and raises Responsed. `timeout` counts on the unscaled game clock from OnRequest (0 or less:
// none of its own); underneath, the engine's fetch (libcurl on a worker) always has a time-out
// and a size cap of its own, so a request never hangs or fills memory. Main thread.
#include <memory>
#include <string>

#include "engine/Event.h"

namespace engine {
class HttpRequest;
}

namespace Zelt::Net {

class HttpRequest {
 public:
  // The fetch's own limits: a little beyond `timeout`, so that the owner's clock decides, and
  // this when there is no `timeout`.
  static constexpr double kFetchSecondsWithoutTimeout = 60;
  static constexpr size_t kMaxReplyBytes = 4 * 1024 * 1024;

  HttpRequest() = default;
  ~HttpRequest();
  HttpRequest(const HttpRequest&) = delete;
  HttpRequest& operator=(const HttpRequest&) = delete;

  engine::Event<> Responsed;
  std::string url;
  float timeout = 0;  // seconds; 0 or less: none

  void OnRequest();
  bool isDone() const;
  bool IsTimeout() const;
  void OnResponse();
  bool isError() const { return fail_; }
  const std::string& text() const { return text_; }
  void OnDestroy();

 private:
  std::shared_ptr<engine::HttpRequest> request_;
  bool fail_ = false;
  std::string text_;
  double timeStart_ = 0;
};

}  // namespace Zelt::Net
