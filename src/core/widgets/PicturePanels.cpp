/*
 * Downloads a picture into a panel's material and passes triggers to its animator. A message or a
 * derived panel starts the download; a task waits for it frame by frame, fires the trigger if one
 * was given, then sets the texture.
 */
#include "core/widgets/PicturePanels.h"

#include <any>
#include <exception>

#include "core/logging/Logger.h"
#include "core/util/DownloadHelper.h"
#include "engine/GameObject.h"
#include "engine/Http.h"
#include "engine/SceneManager.h"
#include "engine/ui/Graphic.h"
#include "platform/NetworkSettings.h"

namespace core {
namespace {
template <class T>
T* Kept() {
  // One reference is kept per type T, and the scene is searched again whenever that reference is
  // empty.
  static engine::Ref<T> kept;
  if (!kept) kept = engine::SceneManager::FindObjectOfType<T>(true);
  return kept.get();
}
}  // namespace

void PicturePanel::Configure(const engine::LayoutFields& fields) {
  if (auto* animator = fields.Get<engine::Animator>("a")) a = animator;
  isShowInsert = fields.Bool("isShowInsert", isShowInsert);
  png = fields.String("png", png);
  adcont = fields.String("adcont", adcont);
}

void PicturePanel::Awake() {
  if (!a) a = GetComponent<engine::Animator>();
  // The publisher's layer calls it by name.
  OnMessage("ReShow", [this](const std::any& value) {
    // A message carrying anything but a std::string is ignored.
    if (const auto* url = std::any_cast<std::string>(&value)) ReShow(*url);
  });
}

engine::TexturePtr PicturePanel::Picture() const {
  auto* graphic = GetComponent<engine::Graphic>();
  return graphic && graphic->material ? graphic->material->GetTexture("_MainTex") : nullptr;
}

void PicturePanel::Download(const std::string& url, std::string trigger) {
  // Stopping the earlier task keeps an older picture from arriving late and replacing the newer
  // one.
  if (!download_.expired()) StopTask(download_);
  download_ = StartTask(DownloadTask(url, std::move(trigger)));
}

engine::Task PicturePanel::DownloadTask(std::string url, std::string trigger) {
  auto request = engine::Http::Get(url, DownloadHelper::kRequestSeconds, DownloadHelper::kMaxPictureBytes);
  while (!request->isDone()) co_await engine::Frames(1);
  if (!request->ok()) Logger::Log("picture panel: the picture could not be had: " + request->error());
  // A failed request yields a null picture, yet the trigger still fires and the null texture
  // replaces the old one.
  engine::TexturePtr picture = request->ok() ? DownloadHelper::DecodePicture(request->body()) : nullptr;
  if (!trigger.empty()) Fire(trigger);
  if (auto* graphic = GetComponent<engine::Graphic>()) {
    // The panel's own material: a shared one would show the picture on every object that uses it.
    graphic->material = graphic->material ? graphic->material->Clone() : std::make_shared<engine::Material>();
    graphic->material->SetTexture("_MainTex", std::move(picture));
  }
}

void PicturePanel::Fire(const std::string& trigger) {
  // An animation that cannot take the trigger leaves the panel as it is.
  try {
    // Without an animator the trigger is simply dropped.
    if (auto* animator = a.get()) animator->SetTrigger(trigger);
  } catch (const std::exception& e) {
    Logger::LogError(std::string("picture panel: ") + e.what());
  }
}

Announcement* Announcement::Instance() {
  return Kept<Announcement>();
}

close* close::Instance() {
  return Kept<close>();
}

std::string close::PictureAddress() {
  return platform::NetworkSetting(pictureSetting, "closePictureUrl");
}

// The address in the message is not used; the one from the network settings is looked up at each
// call.
void close::ReShow(const std::string&) {
  Download(PictureAddress(), "");
}

void close::OnPointerClick(engine::PointerEventData&) {
  Fire("a2");
}

}  // namespace core
