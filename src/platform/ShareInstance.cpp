/*
 * A share runs as a chain of tasks: ReadlyShare starts ShareScreenShotShare, which fixes the path
 * in mFileName and starts CaptureByRect; that one polls for the file and then calls OnClickShare1,
 * which opens the SDK's target list. The outcome comes back through the handler that Start
 * installs on the SDK component, so Start has to run before a share for ssdk to be set and results
 * to arrive.
 */
#include "platform/ShareInstance.h"

#include <system_error>

#include "core/logging/Logger.h"
#include "engine/AppPaths.h"
#include "engine/EngineLog.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/render/Renderer.h"
#include "platform/AnalyticsManager.h"
#include "platform/ServiceSettings.h"

namespace platform {
namespace {
constexpr double kPollSeconds = 0.01;

// The publisher-facing share code writes to the engine's log directly.
void Log(const std::string& text) {
  engine::EngineLog::Info(text);
}

// A file system error counts as "not there", so the polling goes on instead of an exception
// leaving the task.
bool Exists(const std::filesystem::path& file) {
  std::error_code ec;
  return std::filesystem::exists(file, ec);
}
}  // namespace

void ShareInstance::Start() {
  sic = this;
  ssdk = GetComponent<ShareSDK>();
  // The handler keeps a reference instead of `this`, so a result that arrives after the component
  // is gone is dropped.
  engine::Ref<ShareInstance> self(this);
  if (auto* sdk = ssdk.get())
    sdk->shareHandler = [self](int reqID, ResponseState state, SharePlatform type,
                               const ShareSDK::ResultTable& result) {
      if (auto* share = self.get()) share->ShareResultHandler(reqID, state, type, result);
    };
}

std::filesystem::path ShareInstance::SharePath() {
  return engine::AppPaths::DataFolder() / fileName;
}

std::filesystem::path ShareInstance::ThumbnailPath() {
  // A packaged picture: found among the packaged assets, else where the first of them would hold it.
  if (auto found = engine::Resources::Find(thumbnailName)) return *found;
  const auto& roots = engine::AppPaths::AssetRoots();
  return roots.empty() ? std::filesystem::path(thumbnailName) : roots.front() / thumbnailName;
}

// Integer division drops the odd pixel: 1081 x 1921 gives (540, 960).
std::pair<int, int> ShareInstance::ListPosition(int screenWidth, int screenHeight) {
  return {screenWidth / 2, screenHeight / 2};
}

void ShareInstance::ReadlyShare() {
  Log("ReadlyShare");
  StartTask(ShareScreenShotShare(0));
}

void ShareInstance::waitShare() {
  StartTask(WaitThenShare());
}

engine::Task ShareInstance::WaitThenShare() {
  co_await engine::Seconds(2);
  ReadlyShare();
}

engine::Task ShareInstance::ShareScreenShotShare(float) {
  mFileName = SharePath().string();
  Log(mFileName);
  co_await engine::RealSeconds(0.0001);
  auto* renderer = engine::Renderer::Current();
  // Without a renderer the rectangle is 0 x 0 and CaptureByRect takes no screenshot, so its wait
  // ends by the timeout.
  const engine::Rect screen{0, 0, renderer ? static_cast<float>(renderer->width()) : 0.0f,
                            renderer ? static_cast<float>(renderer->height()) : 0.0f};
  StartTask(CaptureByRect(screen, mFileName));
  Log("准备进入分享");
  co_await engine::RealSeconds(0.01);
}

engine::Task ShareInstance::CaptureByRect(engine::Rect rect, std::string file) {
  // The last share's picture goes first: whatever happens below, it is never shared again.
  std::error_code ec;
  // The loop below takes the file's mere existence as the sign that the capture is done, so a
  // leftover would end the wait at once. With `ec`, a missing file on the first share does no
  // harm.
  std::filesystem::remove(file, ec);
  co_await engine::EndOfFrame();
  if (auto* renderer = engine::Renderer::Current()) {
    // A frame that is not drawn yet is drawn now, so the screenshot does not depend on whether the
    // renderer has already had its turn.
    if (!renderer->DrawnThisFrame()) renderer->Draw();
    renderer->Screenshot(file, rect);
  }
  // Real time: a paused game (time scale 0) must not hold the wait open.
  const double since = engine::Time::unscaledTime();
  // The file is looked for before the clock is checked, so a picture that is already there is
  // shared without a wait. With 3 s and a poll every 0.01 s there are at most about 300 rounds,
  // fewer when frames are longer.
  while (!Exists(file)) {
    if (engine::Time::unscaledTime() - since >= captureTimeout) {
      Log("share: the picture " + file + " did not appear; nothing is shared");
      co_return;
    }
    co_await engine::RealSeconds(kPollSeconds);
  }
  Log("准备进入分享1");
  OnClickShare1();
}

void ShareInstance::OnClickShare1() {
  Log("路径:" + mFileName);
  Log(Exists(mFileName) ? "图片存在" : "图片不存在");
  ShareContent content;
  content.SetText(shareText);
  content.SetImagePath(mFileName);
  content.SetImageUrl(ThumbnailPath().string());
  content.SetTitle(shareTitle);
  content.SetUrl(ServiceSettings::Get("Share.Link", "/share/link"));
  content.SetShareType(ContentType::Image);
  // Both calls come after the fields are filled, so what they pass already carries the text,
  // picture, title and link.
  content.SetShareContentCustomize(SharePlatform::WeChat, content);
  content.SetShareContentCustomize(SharePlatform::WeChatMoments, content);
  auto* renderer = engine::Renderer::Current();
  const auto [x, y] = ListPosition(renderer ? renderer->width() : 0, renderer ? renderer->height() : 0);
  if (auto* sdk = ssdk.get())
    sdk->ShowPlatformList(content, x, y);
  else
    Log("share: no share SDK on " + name());
}

void ShareInstance::ShareResultHandler(int, ResponseState state, SharePlatform,
                                       const ShareSDK::ResultTable& result) {
  // A missing key reads as empty text, so a failure is still logged when the SDK gives no code or
  // message.
  auto text = [&result](const char* key) {
    auto it = result.find(key);
    return it != result.end() ? it->second : std::string();
  };
  switch (state) {
    case ResponseState::Cancel:
      Log("cancel !");
      break;
    case ResponseState::Fail:
      Log("fail! error code = " + text("error_code") + "; error msg = " + text("error_msg"));
      break;
    case ResponseState::Success:
      // The mobile analytics SDK's event; our analytics layer is the facade.
      AnalyticsManager::LogEvent("ShareSuccess");
      Log("share result :");
      break;
    default:
      break;
  }
}

}  // namespace platform
