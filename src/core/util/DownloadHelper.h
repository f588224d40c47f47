#pragma once
// Downloads a picture (the main menu's notice) as a texture, polling the request each frame.
// The callback always comes, with no texture when the download or decoding failed; it never
// comes when the helper's object is destroyed first.
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/render/Texture.h"

namespace core {

class DownloadHelper : public engine::Component {
 public:
  static DownloadHelper* Instance();
  void DownloadImageAsTexture(const std::string& url, std::function<void(engine::TexturePtr)> result);
  // Every fetch of a picture: bounded in time and in bytes.
  static constexpr double kRequestSeconds = 10;
  static constexpr size_t kMaxPictureBytes = 4 * 1024 * 1024;
  static constexpr int kMaxPictureSide = 2048;  // pixels, each way
  // PNG or JPEG bytes as a texture; none when they are not a picture, when the size their header
  // declares is beyond kMaxPictureSide (refused before any pixel is decoded), or nothing draws.
  static engine::TexturePtr DecodePicture(const std::string& bytes);

 private:
  engine::Task Download(std::string url, std::function<void(engine::TexturePtr)> result);
  static inline engine::Ref<DownloadHelper> instance_;
};

}  // namespace core
