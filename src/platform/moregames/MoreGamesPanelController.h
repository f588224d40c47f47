#pragma once
// The cross-promotion panel: a full-screen overlay of its own canvas that lists the maker's other
// games, one box each (GameBox.h), under a header with a title or a picture. One panel exists per
// process: Instance() finds it or builds it from the layout "More Games Panel" and keeps it across
// scenes. Its data comes from its MoreGamesDataDownloader.
//
// Show: the list scrolls to its top, a list not yet read shows the loading indicator and is asked
// for, the show event rises, the game's cameras go off and the panel appears; the boxes fly in
// (GUIEffects.h, random mode) at once, or 0.65 s later when there are none yet. Closing is locked
// for 2 s after the entrance starts. Hide (the close button, or the back key while the panel
// shows): the panel goes, the hide event rises and the cameras come back as they were.
//
// Sound and the main menu follow the show and hide events, which are the static ones of
// platform/AdvertEvents.h. Every effective Hide raises the hide event, whichever way it came:
// the menu's music and its back key come back after a back-key close too. A Show while the panel
// shows, and a Hide while it is hidden, do nothing, so the cameras it switched off are never
// forgotten. Links open through onOpenUrl, and only http and https addresses do. Main thread.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/render/Texture.h"
#include "platform/moregames/GameListParts.h"
#include "platform/moregames/LoadingCircle.h"

namespace engine {
class EventSystem;
class GameObject;
class Image;
class LayoutFields;
class ScrollRect;
class Text;
class UIButton;
}  // namespace engine

namespace VornakMoreGames {

struct GameBoxData;
class AspectRatioKeeper;
class GameBox;
class MoreGamesDataDownloader;

class MoreGamesPanelController : public engine::Component {
 public:
  static constexpr const char* kTemplate = "More Games Panel";
  static constexpr float kEmptyListDelay = 0.65f;  // before the entrance when there are no boxes
  static constexpr float kQuitLockSeconds = 2;     // after the entrance starts
  static constexpr float kDebugReopenSeconds = 2;
  static constexpr float kDragThreshold = 20;  // pixels, while the panel shows

  // ---- set in the layout ----
  engine::Ref<engine::Image> headerImage;
  engine::Ref<AspectRatioKeeper> headerImageAspect;
  engine::Ref<engine::GameObject> rootPanel;  // the panel shows exactly while this is active
  engine::Ref<LoadingCircle> loadingAnimation;
  engine::Ref<engine::ScrollRect> scrollView;
  engine::Ref<GameBox> sampleGameBox;              // the box template, under the list's content
  std::string gameBoxTemplate = "More Games Box";  // the layout each box is built from
  float boxSpacing = 30;                           // between boxes, and above the first
  engine::Ref<engine::Text> headerText;
  engine::Ref<engine::UIButton> closeButton;  // calls Hide
  engine::Ref<MoreGamesDataDownloader> dataDownloader;

  // ---- state ----
  std::optional<std::vector<engine::Ref<GameBox>>> gameBoxList;  // absent until first built
  engine::Event<> dataDownloadSuccessEvent;
  engine::Event<engine::TexturePtr> headerImageResults;
  std::vector<CameraConfig> cameraList;
  bool jsonReadSuccess = false;
  bool activeQuitButton = false;
  float oldPixelDragThreshold = 0;

  static engine::Event<>& showPanelEvent();
  static engine::Event<>& hidePanelEvent();
  // An address to open in the browser (only ever http or https).
  static inline engine::Event<const std::string&> onOpenUrl;
  static inline bool applicationQuit = false;

  // The one panel: the kept one, else one in the loaded scenes, else (unless the application is
  // quitting) a new one from the template, kept across scenes. Nothing when none can be made.
  static MoreGamesPanelController* Instance();
  static void SetInstance(MoreGamesPanelController* panel);

  void Show();
  void Hide();
  bool IsShowPanel() const;
  bool isSuccessDataDonloaded() const { return jsonReadSuccess; }
  void StartDataDownload();
  // 1: the maker's web site (the setting "MoreGames.WebSite"); other values nothing.
  void OpenUrl(int id);

  void JsonReadSuccess();
  void headerImageDownloaded(engine::TexturePtr picture);
  void CreateAllGameBoxData();
  void CreateGameBox(int id);
  void AllGameCameraSetActive(bool active);
  // The downloaded entry with that ID, or nothing.
  const GameBoxData* GameEntry(int id) const;
  // Raises onOpenUrl for an http or https link; false (logged) for anything else.
  static bool OpenLink(const std::optional<std::string>& link);
  // Whether a box holds at least one game (an empty list built before the games came counts as
  // none, so the games are built as soon as they are there).
  bool HasBoxes() const { return gameBoxList && !gameBoxList->empty(); }

  void Configure(const engine::LayoutFields& fields);

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnApplicationQuit() override { applicationQuit = true; }
  void OnDestroy() override;

 private:
  engine::Task StartGUIAnimations(float time);
  engine::Task ActiveQuitButton();
  engine::Task ShowLater(float seconds);
  void PlaceBoxes();
  void ShowBoxPicture(engine::TexturePtr picture, int id);

  engine::Ref<engine::EventSystem> eventSystem_;
  std::vector<engine::Subscription> subscriptions_;
  static inline engine::Ref<MoreGamesPanelController> instance_;
};

}  // namespace VornakMoreGames
