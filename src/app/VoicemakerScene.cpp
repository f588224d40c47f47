/*
 * Puts up the services that the music select needs, then builds a menu rig whose GUI layer knows
 * that one screen. Build makes the services first, the rig second and the scene root last. The
 * root then opens the screen, asks it for its voice maker and quits once it closes.
 */
#include "app/VoicemakerScene.h"

#include <nlohmann/json.hpp>

#include "audio/AudioEvents.h"
#include "core/language/LanguageSetup.h"
#include "core/registries/ConfigDatabase.h"
#include "core/registries/Database.h"
#include "core/registries/RegistryTemplates.h"
#include "core/save/SaveDatabase.h"
#include "core/save/SaveManager.h"
#include "core/ui/MenuSystem.h"
#include "core/ui/PanelManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Layouts.h"
#include "engine/SceneManager.h"
#include "engine/Templates.h"
#include "gameplay/InputController.h"

namespace app {
namespace {

// Opens the music select with its voice maker once the menu stands, and ends the app when the
// screen closes.
class VoicemakerSceneRoot : public engine::Component {
 public:
  engine::Ref<core::PanelManager> layer;
  engine::Subscription closing, opened;

 protected:
  void Start() override {
    // The language the menu would start in: the save's, else the device's.
    core::LanguageSetup::SetupLanguage();
    // Without a layer nothing is opened or subscribed, and the app keeps running.
    if (!layer) return;
    // Both subscriptions come before OpenPanel, so that the opening of this first panel is not
    // missed.
    closing = layer->panelWillClose.Subscribe([this](core::MenuPanel*) { StartTask(Leave()); });
    opened = layer->panelOpened.Subscribe([](core::MenuPanel* screen) {
      if (screen) screen->gameObject()->SendMessage("ButtonShowVoiceMaker");
    });
    layer->OpenPanel(VoicemakerScene::kScreen, std::nullopt, 0);
  }

 private:
  engine::Task Leave() {
    // Real time, 0.4 s between the panel's closing notice and the end of the app.
    co_await engine::RealSeconds(0.4);
    engine::Engine::Quit(0);
  }
};

}  // namespace

void VoicemakerScene::Register() {
  engine::SceneManager::Register(kBuildIndex, "Voicemaker", Build);
}

void VoicemakerScene::Build(engine::Scene& scene) {
  auto* services = scene.CreateObject("Services");
  core::RegistryTemplates::Create<core::Database>(services);
  auto* config = core::RegistryTemplates::Create<core::ConfigDatabase>(services);
  auto* store = services->AddComponent<core::SaveDatabase>();
  auto* save = services->AddComponent<core::SaveManager>();
  // Init takes the store and the config, so both have to exist by now.
  save->Init(store, config);
  services->AddComponent<gameplay::InputController>();
  // The sound director: the audio tables, the buttons' sounds, and a saved voice reloaded.
  engine::Templates::Instantiate(audio::AudioEvents::kTemplateName, services);

  nlohmann::ordered_json rig = {{"template", "rigs/MenuRoot"}};
  // The patch replaces the layer's component list, which leaves the music select as its one
  // screen; the popup layer below gets four popups.
  rig["patch"]["GuiCanvas/GuiLayer"]["components"] = nlohmann::ordered_json::array(
      {{{"type", "PanelManager"}, {"screenPrefabs", {VoicemakerScene::kScreen}}}});
  rig["patch"]["PopupCanvas/PopupLayer"]["components"] =
      nlohmann::ordered_json::array({{{"type", "PanelManager"},
                                      {"screenPrefabs",
                                       {"popups/MessagePopup", "popups/ComingSoonPopup",
                                        "popups/VoicemakerInfoPopup", "popups/NotEnoughCoinsPopup"}}}});
  auto* root = engine::Layouts::Build(rig, nullptr, "voice maker");
  // A rig that could not be built leaves the services without any screen.
  if (!root) return;
  auto* sceneRoot = root->AddComponent<VoicemakerSceneRoot>();
  // The layer has to be set before the root's Start runs, because Start gives up without one.
  if (auto* menu = root->GetComponent<core::MenuSystem>()) sceneRoot->layer = menu->guiLayer;
}

}  // namespace app
