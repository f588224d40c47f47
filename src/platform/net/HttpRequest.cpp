/*
 * Runs one GET through the engine's fetch and settles it into a text and an error flag. The
 * time-out is a clock comparison made when the owner polls, so nothing fires by itself. OnResponse
 * drops the fetch before it raises the event, so handlers see the final result.
 */
#include "platform/net/HttpRequest.h"

#include "core/logging/Logger.h"
#include "engine/Http.h"
#include "engine/Time.h"

namespace Zelt::Net {

HttpRequest::~HttpRequest() {
  if (request_) request_->Abort();
}

void HttpRequest::OnRequest() {
  timeStart_ = engine::Time::realtimeSinceStartup();
  if (request_) return;
  // With a timeout of 10 the fetch gets 15 seconds, so IsTimeout turns true first; with 0 it gets
  // 60.
  const double fetchSeconds = timeout > 0 ? timeout + 5.0 : kFetchSecondsWithoutTimeout;
  request_ = engine::Http::Get(url, fetchSeconds, kMaxReplyBytes);
}

bool HttpRequest::IsTimeout() const {
  return timeout > 0 && engine::Time::realtimeSinceStartup() - timeStart_ >= timeout;
}

bool HttpRequest::isDone() const {
  return IsTimeout() || !request_ || request_->isDone();
}

void HttpRequest::OnResponse() {
  if (IsTimeout()) fail_ = true;
  if (request_) {
    if (fail_) {
      text_ = "timeout";
    } else if (!request_->ok()) {
      if (Ulvat::DebugMode::active())
        core::Logger::LogError((request_->error().empty() ? "status " + std::to_string(request_->statusCode())
                                                          : request_->error()) +
                               ": " + url);
      fail_ = true;
    } else {
      text_ = request_->body();
    }
    request_->Abort();
    request_.reset();
  }
  Responsed.Raise();
}

void HttpRequest::OnDestroy() {
  if (request_) request_->Abort();
  request_.reset();
  fail_ = false;
  text_.clear();
  url.clear();
  Responsed.Clear();
}

}  // namespace Zelt::Net
