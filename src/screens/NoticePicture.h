#pragma once
// The main menu's notice picture: a PNG fetched over HTTP at every start of the menu scene and
// put into an image of the notice board. The address is a setting ("NoticeHost"; default in
// "config/network"); without one, or without a network, nothing changes and one line is logged.
// The reply is bounded in size and its header is read before decoding, so a huge or broken
// picture is refused instead of taking the menu's memory. Main thread; the request runs on the
// engine's HTTP worker.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "engine/Component.h"
#include "engine/Http.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"

namespace screens {

class NoticePicture : public engine::Component {
 public:
  static constexpr const char* kPath = "/brelloq1/notices/newYearNotice.png";
  static constexpr size_t kMaxBytes = 4 * 1024 * 1024;
  static constexpr int kMaxSide = 2048;  // pixels, each way

  engine::Ref<engine::Image> noticeImage;  // receives the picture
  double timeoutSeconds = 10;
  bool finished = false;                    // the last download has ended, with or without a picture
  bool hasPicture = false;                  // a downloaded picture is in the image
  std::function<void()> onPicture = [] {};  // called when a picture was put into the image

  // Starts the download; a picture replaces the image's sprite when it arrives.
  void Download();

  static std::string Url();
  // The width and height a PNG declares in its header; nothing when the bytes are not a PNG.
  static std::optional<std::pair<int, int>> PngSize(const std::string& bytes);

 private:
  engine::Task Fetch(std::string url);
  // Puts a good picture into the image; false (logged) for anything else.
  bool Apply(const engine::HttpRequest& request);
};

}  // namespace screens
