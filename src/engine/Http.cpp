/*
 * Runs each GET on a detached thread of its own and reports through the shared HttpRequest. Curl
 * feeds the body to OnData and polls OnProgress, which publishes progress and picks up an abort.
 * The body gathers in the thread's Transfer and reaches the request only on success.
 */
#include "engine/Http.h"

#include <curl/curl.h>

#include <thread>

namespace engine {
namespace {
struct Transfer {
  std::shared_ptr<HttpRequest> request;
  size_t maxBytes;
  std::string body;
};

size_t OnData(char* data, size_t size, size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  const size_t n = size * count;
  // The limit is inclusive: with 90 bytes held and a maximum of 100, a chunk of 10 fits and one of
  // 11 is refused.
  if (t->body.size() + n > t->maxBytes) return 0;  // makes curl fail the transfer
  t->body.append(data, n);
  return n;
}
}  // namespace

class HttpWorker {
 public:
  static int OnProgress(void* user, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t) {
    auto* t = static_cast<Transfer*>(user);
    // The total is 0 while the length is unknown; progress then keeps its last value.
    if (total > 0)
      t->request->progress_ = static_cast<float>(static_cast<double>(now) / static_cast<double>(total));
    return t->request->aborted_ ? 1 : 0;
  }
};

std::shared_ptr<HttpRequest> Http::Get(const std::string& url, double timeoutSeconds, size_t maxBytes) {
  static std::once_flag init;
  std::call_once(init, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
  auto request = std::make_shared<HttpRequest>();
  // The thread holds its own reference, so the request survives a caller that drops it early.
  std::thread([request, url, timeoutSeconds, maxBytes] {
    Transfer t{request, maxBytes, {}};
    CURL* curl = curl_easy_init();
    if (!curl) {
      request->error_ = "cannot start a transfer";
      request->done_ = true;
      return;
    }
    char errors[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    // Keeps curl from using signals for timeouts, which is unsafe with several threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(timeoutSeconds * 1000));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, OnData);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, HttpWorker::OnProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &t);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errors);
    const CURLcode rc = curl_easy_perform(curl);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_cleanup(curl);
    request->status_ = status;
    // This is about the transfer, not the HTTP status: a 404 reply lands in the success branch
    // with its body.
    if (rc != CURLE_OK) {
      request->error_ = errors[0] ? errors : curl_easy_strerror(rc);
      if (rc == CURLE_WRITE_ERROR) request->error_ = "the reply is larger than allowed";
    } else {
      request->body_ = std::move(t.body);
      request->progress_ = 1.0f;
    }
    // Set last, once status, error and body are in place.
    request->done_ = true;
  }).detach();
  return request;
}

}  // namespace engine
