/*
 * Ties kind names used in layouts to functions that add a component and fill it from the layout's
 * fields. Most kinds go through the engine's Register; OverrideAnchor and GUIEffects are given
 * their field reading here, through Kind. Named serves the enum fields by turning a text into a
 * value.
 */
#include "platform/moregames/MoreGamesLayoutKinds.h"

#include <array>

#include "engine/Layouts.h"
#include "engine/ui/RectTransform.h"
#include "platform/moregames/AspectRatioKeeper.h"
#include "platform/moregames/GUIEffects.h"
#include "platform/moregames/GameBox.h"
#include "platform/moregames/GameListParts.h"
#include "platform/moregames/MoreGamePanelLoader.h"
#include "platform/moregames/MoreGamesDataDownloader.h"
#include "platform/moregames/MoreGamesPanelController.h"
#include "platform/moregames/OverrideAnchor.h"

namespace VornakMoreGames {
namespace {
// The position of the matching name is cast to T, so an array must follow the order of the enum's
// values: "Left" in kTypes is at index 3 and gives the value 3. The match is exact, case included,
// and a name that is not listed gives the fallback.
template <class T, size_t N>
T Named(const engine::LayoutFields& f, const char* key, const std::array<const char*, N>& names, T fallback) {
  const std::string name = f.String(key);
  for (size_t i = 0; i < N; ++i)
    if (name == names[i]) return static_cast<T>(i);
  return fallback;
}

// Registers a pair of functions under one name. The configure function is captured by value
// because it is needed long after this call returns. The cast to T holds because the first
// function of the same pair added a T.
template <class T, class F>
void Kind(const char* name, F configure) {
  engine::Layouts::RegisterKind(
      name, {[](engine::GameObject* o) -> engine::Component* { return o->AddComponent<T>(); },
             [configure](engine::Component* c, const engine::LayoutFields& f) {
               configure(static_cast<T&>(*c), f);
             }});
}
}  // namespace

void RegisterMoreGamesLayoutKinds() {
  engine::Layouts::Register<MoreGamesPanelController>("MoreGamesPanelController");
  engine::Layouts::Register<MoreGamesDataDownloader>("MoreGamesDataDownloader");
  engine::Layouts::Register<GameBox>("GameBox");
  engine::Layouts::Register<ResetGameListPosition>("ResetGameListPosition");
  engine::Layouts::Register<MoreGamesGameBoxes>("MoreGamesGameBoxes");
  engine::Layouts::Register<AspectRatioKeeper>("AspectRatioKeeper");
  engine::Layouts::Register<MoreGamePanelLoader>("MoreGamePanelLoader");
  Kind<OverrideAnchor>("OverrideAnchor", [](OverrideAnchor& a, const engine::LayoutFields& f) {
    // Layouts must use these spellings, "Buttom" included; another spelling yields None. The same
    // goes for the keys "righ" and "buttom" below.
    static constexpr std::array<const char*, 9> kTypes = {
        "None", "Top", "Buttom", "Left", "Right", "RightTop", "RightButtom", "LeftTop", "LeftButtom"};
    static constexpr std::array<const char*, 4> kUpdates = {"OnStart", "OnActivate", "OnUpdate",
                                                            "OnOrientationChange"};
    a.anchorBox.anchorSetting.anchorObject = f.Get<engine::RectTransform>("anchorObject");
    a.anchorBox.anchorSetting.type = Named(f, "type", kTypes, AnchorType::None);
    a.anchorBox.top = f.Get<engine::RectTransform>("top");
    a.anchorBox.righ = f.Get<engine::RectTransform>("righ");
    a.anchorBox.buttom = f.Get<engine::RectTransform>("buttom");
    a.anchorBox.left = f.Get<engine::RectTransform>("left");
    a.updateType = Named(f, "updateType", kUpdates, a.updateType);
  });
  // Each member's present value is passed as the default, so a field the layout leaves out keeps
  // it: without "fadeSpeed" the speed stays 1. Of the directions just top and bottom are read; the
  // others and the spins are not settable from a layout through this function.
  Kind<GUIEffects>("GUIEffects", [](GUIEffects& e, const engine::LayoutFields& f) {
    e.isRandom = f.Bool("isRandom", e.isRandom);
    e.isFade = f.Bool("isFade", e.isFade);
    e.fadeSpeed = f.Float("fadeSpeed", e.fadeSpeed);
    e.fadeDelay = f.Float("fadeDelay", e.fadeDelay);
    e.isPopUp = f.Bool("isPopUp", e.isPopUp);
    e.isReversePopUp = f.Bool("isReversePopUp", e.isReversePopUp);
    e.scaleEffectSpeed = f.Float("scaleEffectSpeed", e.scaleEffectSpeed);
    e.scaleEffectDelay = f.Float("scaleEffectDelay", e.scaleEffectDelay);
    e.isBounceBackScaleEffect = f.Bool("isBounceBackScaleEffect", e.isBounceBackScaleEffect);
    e.isMoveFromTop = f.Bool("isMoveFromTop", e.isMoveFromTop);
    e.isMoveFromBottom = f.Bool("isMoveFromBottom", e.isMoveFromBottom);
    e.positionEffectSpeed = f.Float("positionEffectSpeed", e.positionEffectSpeed);
    e.positionEffectDelay = f.Float("positionEffectDelay", e.positionEffectDelay);
    e.isBounceBackPosition = f.Bool("isBounceBackPosition", e.isBounceBackPosition);
    e.ignoreTimeScale = f.Bool("ignoreTimeScale", e.ignoreTimeScale);
    // Objects are appended, so a second configuration would add to the earlier ones.
    for (engine::GameObject* o : f.Objects("dismissOnClick")) e.dismissOnClick.emplace_back(o);
  });
}

}  // namespace VornakMoreGames
