/*
 * Fetches an encoded picture over HTTP and turns it into a texture. DownloadImageAsTexture starts
 * a coroutine that looks at the request once a frame, and a finished body goes through
 * DecodePicture, which checks the declared size before SDL sees the bytes. A failed request, a
 * refused picture and a failed decode all reach the callback as a null texture.
 */
#include "core/util/DownloadHelper.h"

#include <SDL_image.h>

#include "core/logging/Logger.h"
#include "engine/Http.h"
#include "engine/SceneManager.h"
#include "engine/render/EncodedImageSize.h"
#include "engine/render/Renderer.h"

namespace core {

engine::TexturePtr DownloadHelper::DecodePicture(const std::string& bytes) {
  const auto size = engine::EncodedImageSize(bytes);
  if (!size) return nullptr;
  // Each side is tested alone: 2048x2048 passes, 2049x10 does not.
  if (size->first > kMaxPictureSide || size->second > kMaxPictureSide) {
    Logger::LogWarning("a picture of " + std::to_string(size->first) + "x" + std::to_string(size->second) +
                       " is larger than allowed; it is not decoded");
    return nullptr;
  }
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  // The 1 makes IMG_Load_RW close the stream, on failure too, so it is not closed here.
  SDL_Surface* surface = rw ? IMG_Load_RW(rw, 1) : nullptr;
  if (!surface) return nullptr;
  engine::TexturePtr texture;
  if (auto* renderer = engine::Renderer::Current()) texture = renderer->CreateTexture(surface);
  SDL_FreeSurface(surface);
  return texture;
}

DownloadHelper* DownloadHelper::Instance() {
  if (auto* live = instance_.get()) return live;
  instance_ = engine::Ref<DownloadHelper>(engine::SceneManager::FindObjectOfType<DownloadHelper>());
  return instance_.get();
}

void DownloadHelper::DownloadImageAsTexture(const std::string& url,
                                            std::function<void(engine::TexturePtr)> result) {
  if (!result) return;
  StartTask(Download(url, std::move(result)));
}

// Both parameters are taken by value, since the coroutine goes on after the caller's references
// may have ended.
engine::Task DownloadHelper::Download(std::string url, std::function<void(engine::TexturePtr)> result) {
  auto request = engine::Http::Get(url, kRequestSeconds, kMaxPictureBytes);
  Logger::Log("Profilkép letöltése az internetről");
  while (true) {
    if (request->isDone()) {
      Logger::Log("Letöltve");
      auto texture = request->ok() ? DecodePicture(request->body()) : nullptr;
      Logger::Log(std::string("Letöltött kép konvertálva? :") + (texture ? "igen" : "nem"));
      result(texture);
      co_return;
    }
    Logger::Log("Progress: " + TextForm(request->progress()));
    co_await engine::Frames(1);
  }
}

}  // namespace core
