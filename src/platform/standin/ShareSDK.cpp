/*
 * Logs a share request, settles its outcome at once and reports it to the handler through the
 * main-thread queue one frame later.
 */
#include "platform/standin/ShareSDK.h"

#include <filesystem>

#include "core/logging/Logger.h"
#include "engine/MainThread.h"
#include "engine/Ref.h"

namespace platform {
namespace {
constexpr std::string_view kLogTag = "Share";
}

void ShareSDK::ShowPlatformList(const ShareContent& content, int x, int y) {
  std::error_code ec;
  core::PlatformLog::Info(kLogTag, "share list at (" + std::to_string(x) + ", " + std::to_string(y) +
                                       "): the picture is kept at " + content.imagePath);
  // With the error code a failing check does not throw; it counts as a missing thumbnail.
  if (!std::filesystem::exists(content.thumbnailPath, ec))
    core::PlatformLog::Info(kLogTag, "no thumbnail at " + content.thumbnailPath);
  const ResponseState state = answer ? answer(content) : ResponseState::Success;
  const int request = nextRequest_++;
  // The component may be gone a frame later, hence the test of self. The handler is read then too,
  // so one set after this call still hears the answer.
  engine::MainThread::PostAfterFrames(1, [self = engine::Ref<ShareSDK>(this), request, state] {
    if (self && self->shareHandler) self->shareHandler(request, state, SharePlatform::Any, {});
  });
}

}  // namespace platform
