#pragma once
// Two picture panels of the ads that the publisher's layer can fill by name (receiver "ReShow"
// with one text, on the panel's object): the downloaded picture becomes the main texture of the
// object's material.
//   Announcement  ReShow(url) downloads the picture at url; once the download has finished it
//                 fires the trigger "a1" of its animation and shows the picture.
//   close         ReShow(url) downloads its own fixed picture whatever url says (the setting
//                 "Ads.ClosePicture", default "closePictureUrl" of config/network) and shows it;
//                 a tap fires the trigger "a2" of its animation.
// A download that fails leaves the panel with no picture; nothing is retried. Each type's Instance
// is the one found in the loaded scenes, kept. The editor fields isShowInsert, png and adcont are
// kept and not read.
//
// Layout entries ("type": "Announcement" or "close"): "a" (the path of the object with the
// Animator; its own when absent), "isShowInsert", "png", "adcont". The object needs a Graphic
// (an Image) to be drawn and tapped. Main thread.
#include <string>

#include "engine/Component.h"
#include "engine/Layouts.h"
#include "engine/Ref.h"
#include "engine/anim/Animator.h"
#include "engine/render/Texture.h"
#include "engine/ui/EventHandlers.h"

namespace core {

class PicturePanel : public engine::Component {
 public:
  engine::Ref<engine::Animator> a;
  bool isShowInsert = false;
  std::string png, adcont;

  virtual void ReShow(const std::string& url) = 0;
  void Configure(const engine::LayoutFields& fields);
  // The picture the panel shows now (none before a download, or after a failed one).
  engine::TexturePtr Picture() const;

 protected:
  void Awake() override;
  // Downloads the picture at url, shows it, then fires `trigger` when there is one.
  void Download(const std::string& url, std::string trigger);
  void Fire(const std::string& trigger);

 private:
  engine::Task DownloadTask(std::string url, std::string trigger);
  engine::TaskHandle download_;
};

class Announcement : public PicturePanel {
 public:
  static Announcement* Instance();
  void ReShow(const std::string& url) override { Download(url, "a1"); }
};

class close : public PicturePanel, public engine::IPointerClickHandler {
 public:
  static constexpr const char* pictureSetting = "Ads.ClosePicture";
  static close* Instance();
  // The fixed picture's address.
  static std::string PictureAddress();
  void ReShow(const std::string& url) override;
  void OnPointerClick(engine::PointerEventData& data) override;
};

}  // namespace core
