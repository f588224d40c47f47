/*
 * Fetches a picture over HTTP and puts it into an image of the scene. Download builds the address
 * and starts the Fetch task, which polls the request once per frame and hands the ended reply to
 * Apply. Apply checks status, declared size, renderer, decoding and target image in that order,
 * and changes the image only when all have passed. Whatever the outcome, finished turns true at
 * the end, while hasPicture and onPicture report success alone.
 */
#include "screens/NoticePicture.h"

#include "core/logging/Logger.h"
#include "engine/Http.h"
#include "engine/Resources.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "engine/render/EncodedImageSize.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace screens {

std::string NoticePicture::Url() {
  std::string host;
  if (auto config = engine::Resources::LoadJson("config/network"))
    if (auto it = config->find("noticeHost"); it != config->end() && it->is_string())
      host = it->get<std::string>();
  // The host from the configuration serves as the default of the setting, so a stored "NoticeHost"
  // wins over it. If both are empty the address is empty too, which Download takes as nothing to
  // fetch.
  host = engine::Settings::GetString("NoticeHost", host);
  return host.empty() ? "" : "http://" + host + kPath;
}

std::optional<std::pair<int, int>> NoticePicture::PngSize(const std::string& bytes) {
  return engine::PngSize(bytes);
}

void NoticePicture::Download() {
  // Cleared first so that a repeated download does not look ended because of the previous one; the
  // path without an address sets it again at once, as no task will.
  finished = false;
  const std::string url = Url();
  if (url.empty()) {
    core::Logger::Log("notice: no notice address is set; the notice stays as it is");
    finished = true;
    return;
  }
  StartTask(Fetch(url));
}

// The address is taken by value because Download's local string is gone once this task has
// suspended.
engine::Task NoticePicture::Fetch(std::string url) {
  const double started = engine::Time::time();
  auto request = engine::Http::Get(url, timeoutSeconds, kMaxBytes);
  // Polled, not awaited with a capturing predicate: GCC 12 destroys such a temporary twice.
  while (!request->isDone()) co_await engine::Frames(1);
  // Apply runs before finished is set, so whoever waits for the flag finds the picture already in
  // place. The elapsed time is logged only for a picture that was accepted.
  if (Apply(*request)) core::Logger::Log("WWW加载用时:" + core::TextForm(engine::Time::time() - started));
  finished = true;
}

bool NoticePicture::Apply(const engine::HttpRequest& request) {
  if (!request.ok()) {
    // A request that ended without an error text, such as one answered with status 404, is
    // reported by its status code instead.
    core::Logger::Log(
        "notice: the download failed (" +
        (request.error().empty() ? "status " + std::to_string(request.statusCode()) : request.error()) + ")");
    return false;
  }
  const auto size = PngSize(request.body());
  // The declared size is checked before decoding because a small file can unpack to a huge
  // picture. The limit is inclusive: 2048x2048 passes, 2049x10 is refused.
  if (!size || size->first > kMaxSide || size->second > kMaxSide) {
    core::Logger::Log(size ? "notice: the picture is too large (" + std::to_string(size->first) + "x" +
                                 std::to_string(size->second) + ")"
                           : std::string("notice: the download is not a PNG picture"));
    return false;
  }
  auto* renderer = engine::Renderer::Current();
  if (!renderer) {
    core::Logger::Log("notice: nothing to draw the picture with");
    return false;
  }
  auto texture = renderer->DecodeTexture(request.body());  // logs what it cannot decode
  if (!texture) return false;
  // The image is looked up only now because it may have gone during the frames the download took.
  auto* image = noticeImage.get();
  if (!image) return false;
  image->sprite = engine::Sprites::FromTexture(texture, "notice");
  // Set before the callback so that onPicture already sees the new state. The callback is run
  // unchecked, so it must hold a function; the default does nothing.
  hasPicture = true;
  onPicture();
  return true;
}

}  // namespace screens
