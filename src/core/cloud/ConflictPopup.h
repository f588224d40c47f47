#pragma once
// The popup that sets a local save against a cloud copy: stars, owned characters and tries of
// each, and three answers (keep the local save, keep the cloud's, cancel). Opened with the
// table {"localSave": SaveData, "remoteSave": SaveData, "callback": ConflictPopup::Callback};
// each button calls the callback with its answer and closes the popup, and a closing popup
// forgets its callback. Nothing in this edition opens it.
//
// Layout entry ("type": "ConflictPopup"): the MenuPanel fields and "localSaveInfo",
// "remoteSaveInfo", each {"starsText", "charactersText", "triesText"} (Text paths). Main thread.
#include <cstdint>
#include <functional>

#include "core/save/SaveData.h"
#include "core/ui/MenuPanel.h"
#include "engine/Layouts.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"

namespace core {

class ConflictPopup : public MenuPanel {
 public:
  enum class Result : std::int32_t { Cancelled = 0, KeepLocal = 1, KeepRemote = 2 };
  using Callback = std::function<void(Result)>;
  static constexpr const char* localSaveKey = "localSave";
  static constexpr const char* remoteSaveKey = "remoteSave";
  static constexpr const char* callbackKey = "callback";

  struct SaveInfoGui {
    engine::Ref<engine::Text> starsText;
    engine::Ref<engine::Text> charactersText;
    engine::Ref<engine::Text> triesText;
    void Show(SaveData save);
  };

  SaveInfoGui localSaveInfo;
  SaveInfoGui remoteSaveInfo;
  Callback callback = [](Result) {};

  void OnOpened(const PanelData& data) override;
  void OnWillClose() override;
  void ButtonKeepLocal();
  void ButtonKeepRemote();
  void ButtonCancel();
  void ClosePopup();
  void Configure(const engine::LayoutFields& fields);

 protected:
  void Awake() override;

 private:
  void Answer(Result result);
};

}  // namespace core
