#pragma once
// The character screen of the main menu: one preview per offered character on a horizontal
// snapping pager, owned ones bright, the used one capped in its colour; the page's character made
// the used one when owned, or got for coins or a rewarded video, which grants it at once (owned
// and used). It opens with a short begin animation and leaves with an end animation before the
// next screen opens. The bridge reaches it through `instance` for the video grant.
//
// A price comes from the character itself (CharacterOffer), never from the button's text: the
// label only shows it. A grant by video is made only for a completed video this screen asked
// for, for the character it asked for; a request still open when the screen closes is dropped.
//
// Layout entry ("type": "CharacterSelectGui"): the MenuPanel fields; paths "characterNameText",
// "buyButtonText", "removeAdsImage", "scrollRect", "previewParent", "scrollRectSnapComponent",
// "sampleStartMashine", "skipAnimationButton", "gridAnimator", "controlButtons" (list),
// "buyButton", "buyWithVideo", "withNewMusic"; "disableChineseZodiac"; templates
// "sampleCharacterPrefab", "messagePopup1", "messagePopup2", "backPanel", "slotmachineCoinPopup".
// Buttons send the handler names below as messages; those that lead to a screen carry its
// template as the message's value.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "audio/ScreenSoundEvents.h"
#include "core/registries/CharacterId.h"
#include "core/registries/Database.h"
#include "core/ui/ConnectionCheck.h"
#include "core/ui/MenuPanel.h"
#include "core/ui/ScreenInstance.h"
#include "core/widgets/ScrollRectSnap.h"
#include "engine/Event.h"
#include "engine/Layouts.h"
#include "engine/Ref.h"
#include "engine/Task.h"
#include "engine/anim/Animator.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIButton.h"
#include "gameplay/view/SampleCharacter.h"
#include "screens/characters/CharacterSelectMachine.h"
#include "screens/characters/CharacterTextSwitchToChineese.h"

namespace screens {

// What the buy button offers for a character not owned: its label and its price in coins, none
// when it is not for sale.
struct CharacterOffer {
  std::string label;
  std::optional<int32_t> price;

  static constexpr const char* kNotForSale = "暂不出售";
  // The label rule: "200金币" for every character but the zodiac ones and GodOfWealth,
  // "500金币" for SantaClaus; of the zodiac ones and GodOfWealth only the one named exactly
  // "蛇" is sold, for "888金币".
  static CharacterOffer Of(core::CharacterId id, const std::string& shownName, bool zodiac);
};

class CharacterSelectGui : public core::MenuPanel {
 public:
  enum class AnimationState : int32_t { None = 0, Begin = 1, End = 2 };

  static inline core::ScreenInstance<CharacterSelectGui> instance;
  static inline engine::Event<> onStartMachineCreateCharacter;
  static inline engine::Event<> onStartMachineDestroyCharacter;
  static inline auto& onCreatedCharacter = audio::ScreenSoundEvents::onCreatedCharacter();
  static inline engine::Event<> onSkipAnimations;

  engine::Ref<engine::Text> characterNameText;
  engine::Ref<CharacterTextSwitchToChineese> chineese;
  engine::Ref<engine::Text> buyButtonText;
  engine::Ref<engine::GameObject> removeAdsImage;
  engine::Ref<engine::ScrollRect> scrollRect;
  std::string sampleCharacterPrefab = "widgets/SampleCharacter";
  engine::Ref<engine::GameObject> previewParent;
  engine::Ref<core::ScrollRectSnap> scrollRectSnapComponent;
  engine::Ref<CharacterSelectMachine> sampleStartMashine;
  engine::Ref<engine::GameObject> skipAnimationButton;
  engine::Ref<engine::Animator> gridAnimator;
  std::vector<engine::Ref<engine::UIButton>> controlButtons;
  engine::Ref<engine::GameObject> buyButton, buyWithVideo, withNewMusic;
  engine::Ref<engine::Animator> guiAnimator;
  std::vector<engine::Ref<gameplay::SampleCharacter>> characterList;
  AnimationState animationType = AnimationState::None;
  int selectedCharacter = 0;
  bool selectedEffect = false;
  std::string stopSellStr = CharacterOffer::kNotForSale;
  bool disableChineseZodiac = false;
  std::string messagePopup1, messagePopup2, backPanel = "panels/MainMenuGui",
                                            slotmachineCoinPopup = "popups/NotEnoughCoinsPopup";
  float pageSpacing = 520;  // canvas units between two pages' centres

  CharacterSelectGui();

  void OnOpened(const core::PanelData& data) override;
  void OnWillClose() override;

  // Adds the character to the owned ones (nothing for one owned already) and makes it the used one.
  static void GrantCharacter(core::CharacterId characterId);
  // The bridge's grant after a completed video: only for the request this screen made.
  bool VideoCharacterGranted(core::CharacterId characterId);

  // The offered characters: the registry's entries minus the platform's banned ones, and the
  // zodiac ones when disableChineseZodiac is set.
  std::vector<core::Database::CharacterEntry> OfferedCharacters() const;
  // The page of the used character; the page count when it is not offered.
  int UsedCharacterPage() const;
  // What the page on show offers (the label as shown).
  CharacterOffer OfferOnShow() const;
  std::optional<core::CharacterId> CharacterOnShow() const;

  void StarScrolling(int index);
  void Scrolling(int index);
  void EndScrolling(int index);
  void OnSelected(core::CharacterId id);

  void Buy();
  void BuySelectedCharacterWithVideo();
  void Back();
  void ButtonOpenScreenAndWaitAnimation(const std::string& panel);
  void ButtonCheckedCharacterOpenScreenAndWaitAnimation(const std::string& panel);
  void QuickEndButton(const std::string& panel);
  void ButtonGoToSlotMachine();
  void BuyAll();
  void No_dog();
  void Have_dog();
  void SkipAnimation(const std::string&) {}
  void BuySelectedCharacter() {}

  void Configure(const engine::LayoutFields& fields);

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  engine::Task BuildWhenReady();
  void BuildList();
  void RefreshScreen(bool quickStart);
  void RefreshPreviews();
  void ShowNearPages(int page);
  void UseCharacter(core::CharacterId id);
  engine::Task GoToUsed();
  engine::Task ScrollBarLater(float seconds);
  engine::Task EndTask(std::string panel, bool quick);
  void DropVideoRequest();

  std::vector<engine::Subscription> pager_;
  std::vector<engine::Subscription> previews_;
  std::vector<char> facesOn_;                      // per page: its faces are drawn
  std::optional<core::CharacterId> videoRequest_;  // the character a video was asked for
  bool built_ = false;
  bool skipShown_ = false;
  core::ConnectionCheck connection_;
};

}  // namespace screens
