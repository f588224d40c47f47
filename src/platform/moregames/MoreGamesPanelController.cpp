/*
 * Runs the panel from opening to closing. Show raises the drag threshold setting, switches the
 * game's cameras off, asks for the list if none has been read, builds the boxes and starts their
 * effects; Hide puts the threshold and cameras back once the quit lock has passed. The downloader
 * reports through JsonReadSuccess, which fills the header and builds the boxes if the panel is
 * already open. A game's ID is its index in the downloader's list, and pictures find their box by
 * it.
 */
#include "platform/moregames/MoreGamesPanelController.h"

#include <algorithm>
#include <cctype>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Layouts.h"
#include "engine/SceneManager.h"
#include "engine/Templates.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIButton.h"
#include "platform/AdvertEvents.h"
#include "platform/NetworkSettings.h"
#include "platform/moregames/AspectRatioKeeper.h"
#include "platform/moregames/GUIEffects.h"
#include "platform/moregames/GameBox.h"
#include "platform/moregames/GameBoxData.h"
#include "platform/moregames/LoadingCircle.h"
#include "platform/moregames/MoreGamesDataDownloader.h"
#include "platform/moregames/MoreGamesLogger.h"
#include "platform/moregames/MoreGamesSettings.h"
#include "platform/moregames/OverrideAnchor.h"

namespace VornakMoreGames {

engine::Event<>& MoreGamesPanelController::showPanelEvent() {
  return platform::MoreGamesPanelEvents::showPanelEvent();
}

engine::Event<>& MoreGamesPanelController::hidePanelEvent() {
  return platform::MoreGamesPanelEvents::hidePanelEvent();
}

// Tries the remembered panel, then one in the scene, and builds from the template last. The result
// is null when the program is quitting, the template cannot be made or it holds no panel, so
// callers must test it.
MoreGamesPanelController* MoreGamesPanelController::Instance() {
  if (auto* panel = instance_.get()) return panel;
  if (auto* found = engine::SceneManager::FindObjectOfType<MoreGamesPanelController>(true)) {
    instance_ = engine::Ref<MoreGamesPanelController>(found);
    return found;
  }
  // Tested after the two searches: a panel that exists is still returned during quitting, but no
  // new one is made.
  if (applicationQuit) return nullptr;
  engine::GameObject* copy = engine::Templates::Instantiate(kTemplate);
  if (!copy) return nullptr;
  // Named like its template, whatever the copy was called.
  if (const auto cut = copy->name().find('('); cut != std::string::npos)
    copy->SetName(copy->name().substr(0, cut));
  // The built copy outlives scene changes, and with it the downloaded list and the boxes.
  engine::GameObject::DontDestroyOnLoad(copy);
  auto* panel = copy->GetComponent<MoreGamesPanelController>();
  if (!panel) {
    Logger::LogError(std::string("the template \"") + kTemplate + "\" holds no panel");
    // Without this the useless copy would stay for good, as it no longer goes away with its scene.
    engine::GameObject::Destroy(copy);
    return nullptr;
  }
  instance_ = engine::Ref<MoreGamesPanelController>(panel);
  return panel;
}

void MoreGamesPanelController::SetInstance(MoreGamesPanelController* panel) {
  instance_ = engine::Ref<MoreGamesPanelController>(panel);
}

void MoreGamesPanelController::Configure(const engine::LayoutFields& fields) {
  headerImage = fields.Get<engine::Image>("headerImage");
  // Read from the same object as the image, which carries both components.
  headerImageAspect = fields.Get<AspectRatioKeeper>("headerImage");
  rootPanel = fields.Object("rootPanel");
  loadingAnimation = fields.Get<LoadingCircle>("loadingAnimation");
  scrollView = fields.Get<engine::ScrollRect>("scrollView");
  sampleGameBox = fields.Get<GameBox>("sampleGameBox");
  gameBoxTemplate = fields.String("gameBoxTemplate", gameBoxTemplate);
  boxSpacing = fields.Float("boxSpacing", boxSpacing);
  headerText = fields.Get<engine::Text>("headerText");
  closeButton = fields.Get<engine::UIButton>("closeButton");
  dataDownloader = fields.Get<MoreGamesDataDownloader>("dataDownloader");
}

void MoreGamesPanelController::Awake() {
  instance_ = engine::Ref<MoreGamesPanelController>(this);
  // Hidden first, so that the panel counts as closed until Show.
  if (auto* root = rootPanel.get(); root && root->activeSelf()) root->SetActive(false);
  MoreGamesSettings::LoadSettings();
  // The engine keeps one input router for the whole program; with a host UI of its own (3, 4)
  // the scene already has it, and otherwise the panel makes sure there is one.
  if (MoreGamesSettings::guiType != GuiType::EngineUi &&
      MoreGamesSettings::guiType != GuiType::EngineUiAndToolkit)
    engine::EventSystem::Ensure();
  if (auto* downloader = dataDownloader.get()) {
    downloader->jsonReadSuccess.Add([this] { JsonReadSuccess(); });
    downloader->jsonReadSuccess.Add([this] { dataDownloadSuccessEvent.Raise(); });
    // Gives 0 until CreateAllGameBoxData has run, which keeps the downloader's picture chain from
    // starting early.
    downloader->builtBoxes = [this] { return gameBoxList ? static_cast<int>(gameBoxList->size()) : 0; };
    downloader->showBoxPicture = [this](engine::TexturePtr picture, int id) { ShowBoxPicture(picture, id); };
  }
  headerImageResults.Add([this](engine::TexturePtr picture) { headerImageDownloaded(picture); });
  if (auto* close = closeButton.get()) subscriptions_.push_back(close->onClick.Subscribe([this] { Hide(); }));
}

void MoreGamesPanelController::Start() {
  if (MoreGamesSettings::debugMode) StartTask(ShowLater(kDebugReopenSeconds));
}

void MoreGamesPanelController::OnDestroy() {
  // A second panel being destroyed must not clear the reference to the current one.
  if (instance_.get() == this) instance_.reset();
}

engine::Task MoreGamesPanelController::ShowLater(float seconds) {
  co_await engine::Seconds(seconds);
  Show();
}

bool MoreGamesPanelController::IsShowPanel() const {
  auto* root = rootPanel.get();
  // An inactive parent also counts as hidden, unlike the activeSelf test in Update.
  return root && root->activeInHierarchy();
}

void MoreGamesPanelController::Show() {
  // Needed for more than speed: a second Show would save kDragThreshold as the old threshold, and
  // would empty the camera list while the cameras are off, so Hide could not bring them back.
  if (IsShowPanel()) return;
  if (!eventSystem_) eventSystem_ = engine::Ref<engine::EventSystem>(engine::EventSystem::current());
  if (auto* es = eventSystem_.get()) {
    oldPixelDragThreshold = es->dragThreshold;
    es->dragThreshold = kDragThreshold;
  }
  activeQuitButton = false;
  if (auto* scroll = scrollView.get()) scroll->SetVerticalNormalizedPosition(1);
  auto* loading = loadingAnimation.get() ? loadingAnimation->gameObject() : nullptr;
  if (!jsonReadSuccess) {
    if (loading) loading->SetActive(true);
    // Does nothing if a request is already running, so opening the panel during the automatic
    // download is harmless.
    if (auto* downloader = dataDownloader.get()) downloader->DownloadJSONData();
  } else if (loading && loading->activeSelf()) {
    loading->SetActive(false);
  }
  showPanelEvent().Raise();
  AllGameCameraSetActive(false);
  if (auto* root = rootPanel.get()) root->SetActive(true);
  float delay = 0;
  if (!HasBoxes()) {
    CreateAllGameBoxData();
    // With entries already read the boxes animate without delay; otherwise the wait gives the
    // reply time to arrive and build them.
    delay = HasBoxes() ? 0 : kEmptyListDelay;
  }
  StartTask(StartGUIAnimations(delay));
}

engine::Task MoreGamesPanelController::StartGUIAnimations(float time) {
  co_await engine::Seconds(time);
  if (gameBoxList)
    for (auto& box : *gameBoxList) {
      auto* object = box.get() ? box->gameObject() : nullptr;
      if (!object) continue;
      // Removed immediately, because a new component of the same type is added on the next line.
      if (auto* old = object->GetComponent<GUIEffects>()) engine::GameObject::DestroyImmediate(old);
      // The flag has to be set before the component's start, where the entrance is chosen.
      object->AddComponent<GUIEffects>()->isRandom = true;
    }
  // The quit lock begins after the delay above, so the panel cannot be closed for the sum of both
  // times.
  StartTask(ActiveQuitButton());
}

engine::Task MoreGamesPanelController::ActiveQuitButton() {
  co_await engine::Seconds(kQuitLockSeconds);
  activeQuitButton = true;
}

void MoreGamesPanelController::Hide() {
  // The close button and the Back button both come through here, so the lock holds for either.
  if (!activeQuitButton || !IsShowPanel()) return;
  if (auto* es = eventSystem_.get()) es->dragThreshold = oldPixelDragThreshold;
  if (auto* root = rootPanel.get()) root->SetActive(false);
  hidePanelEvent().Raise();
  AllGameCameraSetActive(true);
  // In debug mode the panel keeps reopening: Start schedules the first Show and each Hide the
  // next.
  if (MoreGamesSettings::debugMode) StartTask(ShowLater(kDebugReopenSeconds));
}

void MoreGamesPanelController::Update() {
  auto* root = rootPanel.get();
  if (root && root->activeSelf() && engine::Input::GetButtonDown("Back")) Hide();
}

void MoreGamesPanelController::StartDataDownload() {
  if (auto* downloader = dataDownloader.get()) downloader->DownloadJSONData();
}

void MoreGamesPanelController::OpenUrl(int id) {
  // Just the ID 1 has a meaning here: the site from the network settings. An empty setting opens
  // nothing.
  if (id != 1) return;
  const std::string site = platform::NetworkSetting("MoreGames.WebSite", "moreGamesWebSite");
  if (!site.empty()) OpenLink(site);
}

// True means the link was handed to the onOpenUrl listeners, not that a page opened. The link is
// passed on unchanged, as the lower-casing is for the comparison alone.
bool MoreGamesPanelController::OpenLink(const std::optional<std::string>& link) {
  if (!link) return false;
  auto startsWith = [&](const char* scheme) {
    const std::string s(scheme);
    if (link->size() <= s.size()) return false;
    return std::equal(s.begin(), s.end(), link->begin(),
                      [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
  };
  if (!startsWith("http://") && !startsWith("https://")) {
    Logger::LogWarning("the link \"" + *link + "\" is not an http or https address; it is not opened");
    return false;
  }
  onOpenUrl.Raise(*link);
  return true;
}

const GameBoxData* MoreGamesPanelController::GameEntry(int id) const {
  auto* downloader = dataDownloader.get();
  if (!downloader || id < 0 || id >= static_cast<int>(downloader->gameBoxDataList.size())) return nullptr;
  // Points into a vector that grows with later replies; use it at once and do not keep it.
  return &downloader->gameBoxDataList[static_cast<size_t>(id)];
}

void MoreGamesPanelController::AllGameCameraSetActive(bool active) {
  if (!active) {
    // Cameras are gathered in one pass and switched off in another. Done in a single pass,
    // switching off a parent would make a camera beneath it look inactive and leave it out of the
    // list.
    cameraList.clear();
    for (engine::Camera* camera : engine::SceneManager::FindObjectsOfType<engine::Camera>())
      if (camera->isActiveAndEnabled() && camera->gameObject() != gameObject())
        cameraList.emplace_back(camera);
    // The engine's mixer is not positional, so no listener has to stand in for the cameras'.
    for (CameraConfig& entry : cameraList) {
      engine::GameObject* object = entry.camera->gameObject();
      entry.enabled = object->activeSelf();
      object->SetActive(false);
    }
    return;
  }
  // A camera destroyed while the panel was open is skipped.
  for (CameraConfig& entry : cameraList)
    if (auto* camera = entry.camera.get()) camera->gameObject()->SetActive(entry.enabled);
}

void MoreGamesPanelController::JsonReadSuccess() {
  jsonReadSuccess = true;
  auto* downloader = dataDownloader.get();
  if (!downloader) return;
  engine::TexturePtr inline_;
  if (downloader->headerImageData)
    inline_ = MoreGamesDataDownloader::ConvertBase64ToTexture(*downloader->headerImageData);
  // The inline picture is preferred; the link is used when there is none or it cannot be decoded.
  if (inline_) {
    headerImageDownloaded(inline_);
  } else if (downloader->headerImageLink) {
    downloader->DownloadImageAsTexture(*downloader->headerImageLink, [this](engine::TexturePtr picture) {
      headerImageResults.Raise(picture);
    });
  }
  if (auto* title = headerText.get(); title && downloader->headerText)
    title->SetText(*downloader->headerText);
  if (auto* loading = loadingAnimation.get()) loading->gameObject()->SetActive(false);
  // With the panel closed nothing is built now; the next Show does it. Boxes that already exist
  // are not rebuilt, so games from a later reply get none here.
  if (IsShowPanel() && !HasBoxes()) CreateAllGameBoxData();
}

void MoreGamesPanelController::headerImageDownloaded(engine::TexturePtr picture) {
  // A failed download leaves the title text showing; a picture replaces it.
  if (!picture) return;
  if (auto* keeper = headerImageAspect.get())
    keeper->SetAspectRatio(AspectRatioKeeper::RatioOf(picture->width(), picture->height()));
  if (auto* image = headerImage.get()) {
    image->sprite = engine::Sprites::FromTexture(picture, "more games header");
    image->SetAlpha(1);
    image->gameObject()->SetActive(true);
  }
  if (auto* title = headerText.get()) title->gameObject()->SetActive(false);
}

void MoreGamesPanelController::CreateAllGameBoxData() {
  // Starts an empty list without destroying any box objects, which is why both callers check
  // HasBoxes first.
  gameBoxList.emplace();
  if (auto* sample = sampleGameBox.get()) sample->gameObject()->SetActive(false);
  auto* downloader = dataDownloader.get();
  const int count = downloader ? static_cast<int>(downloader->gameBoxDataList.size()) : 0;
  // Made in ID order from 0, since ShowBoxPicture uses the ID as a position in gameBoxList.
  for (int id = 0; id < count; ++id) CreateGameBox(id);
  PlaceBoxes();
  // Last, because the downloader checks each ID against the number of boxes built.
  if (downloader) downloader->DowloadGameBoxTexture(0);
}

void MoreGamesPanelController::CreateGameBox(int id) {
  auto* sample = sampleGameBox.get();
  const GameBoxData* entry = GameEntry(id);
  if (!sample || !entry) return;
  // The hidden sample is not copied; it shows where boxes belong, and its parent is the list's
  // content.
  engine::GameObject* copy = engine::Layouts::Instantiate(gameBoxTemplate, sample->gameObject()->parent());
  auto* box = copy ? copy->GetComponent<GameBox>() : nullptr;
  if (!box) {
    Logger::LogError("the box template \"" + gameBoxTemplate + "\" holds no game box");
    if (copy) engine::GameObject::Destroy(copy);
    return;
  }
  // Taken off at once, as PlaceBoxes sets the anchors and position itself.
  if (auto* anchor = copy->GetComponent<OverrideAnchor>()) engine::GameObject::DestroyImmediate(anchor);
  copy->transform().SetLocalScale({1, 1});
  box->Initialize(*entry);
  copy->SetName("Game Box " + std::to_string(id));
  copy->SetActive(true);
  gameBoxList->emplace_back(box);
}

void MoreGamesPanelController::PlaceBoxes() {
  // Top to bottom in the order they were made, the list's content as tall as they need.
  auto* sample = sampleGameBox.get();
  if (!sample || !gameBoxList) return;
  auto* content = engine::RectTransform::Of(sample->gameObject()->parent());
  // With a spacing of 10 and heights of 100 and 120, the boxes go to -10 and -120 and the content
  // becomes 250 tall, which includes a gap at the bottom.
  float y = boxSpacing;
  for (auto& box : *gameBoxList) {
    // A destroyed box takes no space, so the next one moves up.
    if (!box) continue;
    auto* rect = engine::RectTransform::Of(box->gameObject());
    // Anchors and pivot at the top centre make the position the distance from the content's top to
    // the box's top, negative downwards.
    rect->SetAnchors({0.5f, 1}, {0.5f, 1});
    rect->SetPivot({0.5f, 1});
    rect->SetAnchoredPosition({0, -y});
    y += rect->size().y + boxSpacing;
  }
  content->SetSizeDelta({content->sizeDelta().x, y});
}

// The picture must not be null: it is used unchecked here, and downloadedGameBoxTexture calls this
// just when it has one.
void MoreGamesPanelController::ShowBoxPicture(engine::TexturePtr picture, int id) {
  if (!gameBoxList || id < 0 || id >= static_cast<int>(gameBoxList->size())) return;
  GameBox* box = (*gameBoxList)[static_cast<size_t>(id)].get();
  if (!box) return;
  if (auto* keeper = box->gameImageAspect.get())
    keeper->SetAspectRatio(AspectRatioKeeper::RatioOf(picture->width(), picture->height()));
  if (auto* image = box->gameImage.get()) {
    image->sprite = engine::Sprites::FromTexture(picture, "more games box");
    image->SetAlpha(1);  // the template's picture stays beneath until a picture comes
  }
}

}  // namespace VornakMoreGames
