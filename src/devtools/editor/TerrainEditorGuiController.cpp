/*
 * Draws the editor's tool panel and its overlay windows anew on each OnGui call and passes clicks
 * on to the panel, property and camera controllers, whose public fields supply the texts and
 * states shown. Little is kept here beyond the palette sample, a tile rendered once into a texture
 * by a camera of its own and reused until another type is chosen. Widgets appear in the order of
 * the calls, so the SameLine, group and NewLine calls between them are what forms the rows. The
 * confirmation dialog is drawn last, from the panel's save state.
 */
#include "devtools/editor/TerrainEditorGuiController.h"

#include <imgui.h>
#include <imgui_stdlib.h>

#include "core/registries/ConfigDatabase.h"
#include "core/registries/Database.h"
#include "devtools/debug/FpsCounter2.h"
#include "devtools/editor/TerrainEditorCameraController.h"
#include "devtools/editor/TerrainEditorController.h"
#include "devtools/editor/TerrainEditorGuiPropertySelectController.h"
#include "devtools/editor/TerrainEditorPanelController.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "gameplay/RunConfig.h"
#include "gameplay/view/Tile.h"

namespace devtools {
namespace {
engine::Ref<TerrainEditorGuiController> g_instance;

// Side of the square sample, used for the texture, the image and the placeholder alike, so the
// picture is not scaled.
constexpr int kSamplePixels = 88;
// The night panel of the art style, opaque (the software renderer fills it fastest).
const engine::Color kPanelGround{0.082f, 0.075f, 0.125f, 1.0f};
// Far from any level: the sample's camera sees nothing else.
const engine::Vector2 kSamplePlace{-1.0e6f, -1.0e6f};

// A button that leaves the row open for the next widget. The last button of a row calls
// ImGui::Button directly, or a NewLine has to follow.
bool Button(const char* label) {
  const bool pressed = ImGui::Button(label);
  ImGui::SameLine();
  return pressed;
}

// Reports a text field's focus to the panel: typing suspends selection and the camera.
void FieldFocus(TerrainEditorPanelController& panel) {
  // Both queries refer to the widget submitted last, so this has to be called right after the
  // field, with no other widget in between.
  if (ImGui::IsItemActivated()) panel.InputFieldActive();
  if (ImGui::IsItemDeactivated()) panel.InputFieldDeactive();
}

// Without inputs the overlays let clicks through to the panel below them; the checkpoint window
// takes that flag off again because it holds a text field.
constexpr ImGuiWindowFlags kOverlayFlags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground |
                                           ImGuiWindowFlags_NoInputs | ImGuiWindowFlags_AlwaysAutoResize |
                                           ImGuiWindowFlags_NoSavedSettings;

ImVec4 ToImGui(engine::Color c) {
  return {c.r, c.g, c.b, c.a};
}
}  // namespace

TerrainEditorGuiController::~TerrainEditorGuiController() = default;

TerrainEditorGuiController* TerrainEditorGuiController::Instance() {
  return g_instance.get();
}

void TerrainEditorGuiController::Awake() {
  g_instance = this;
  mobileEditorPanel = true;
  // OnGui repeats this on each pass, which covers a panel controller that does not exist yet at
  // this point.
  if (auto* panel = TerrainEditorPanelController::Instance()) panel->blockHeight = kPanelHeight;
}

void TerrainEditorGuiController::Start() {
  slot_.Attach(this);
}

void TerrainEditorGuiController::OnDestroy() {
  slot_.Release();
  if (g_instance.get() == this) g_instance.reset();
}

void TerrainEditorGuiController::RenderSample(core::TileType type) {
  // The type is recorded before anything can fail. Once the texture exists, a type that cannot be
  // drawn is therefore tried once and shown as a blank, not retried every frame. While the texture
  // is missing, DrawSample does keep trying.
  sampleType_ = type;
  sampleDrawn_ = false;
  engine::Renderer* renderer = engine::Renderer::Current();
  auto* db = core::Database::Instance();
  if (!renderer || !db) return;
  // Root, camera and texture are made together on the first use, so the root stands for all three.
  // The camera is placed 30 units below the root, which puts the tile's origin above the middle of
  // the picture.
  if (!sampleRoot_) {
    auto* root = engine::GameObject::Create("PaletteSample", gameObject());
    root->transform().SetPosition(kSamplePlace);
    sampleRoot_ = root;
    auto* cameraObject = engine::GameObject::Create("PaletteCamera", gameObject());
    cameraObject->transform().SetPosition(kSamplePlace + engine::Vector2(0, -30));
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->orthographicSize = 75;
    camera->backgroundColor = {0.16f, 0.15f, 0.25f, 1};
    sampleCamera_ = camera;
    sampleTexture_ = std::make_unique<engine::RenderTexture>(kSamplePixels, kSamplePixels);
  }
  for (const auto& child : sampleRoot_->children()) engine::GameObject::Destroy(child.get());
  const std::string prefab = db->GetTilePrefab(type);
  // Leaves sampleDrawn_ false, so DrawSample shows an empty square in place of the previous type's
  // picture.
  if (prefab.empty() || !engine::Templates::Has(prefab)) return;
  auto* object = engine::Templates::Instantiate(prefab, sampleRoot_.get());
  auto* tile = object ? object->GetComponent<gameplay::Tile>() : nullptr;
  if (!tile) return;
  object->transform().SetLocalPosition({0, 0});
  // The sample gets tile data of its own at cell (0, 0), held by no level, so choosing from the
  // palette does not touch the level being edited.
  tile->data = std::make_shared<core::TileData>(type, core::Position(0, 0));
  tile->Initialize(true, gameplay::RunConfig::TilesInOneLane());
  const auto& config = gameplay::RunConfig::Level();
  tile->SetCylinderSize(config.spriteWidth, config.smallHeight);
  // Captures the tile as it stands now, so it has to follow the initialization and the sizing;
  // later changes to the object would not show until the next RenderSample.
  sampleTexture_->Render(*sampleCamera_);
  sampleDrawn_ = true;
}

void TerrainEditorGuiController::DrawSample() {
  auto* panel = TerrainEditorPanelController::Instance();
  if (!panel) return;
  const core::TileType type = panel->SelectedType();
  // The texture test covers the first call, when the panel's type may already equal the initial
  // value of sampleType_.
  if (type != sampleType_ || !sampleTexture_) RenderSample(type);
  if (sampleDrawn_ && sampleTexture_ && sampleTexture_->texture()) {
    // ImGui stores only the handle and uses it when the frame is rendered, so the texture has to
    // outlive this call; it is a member for that reason and is redrawn in place.
    ImGui::Image(reinterpret_cast<ImTextureID>(sampleTexture_->texture()->sdl()),
                 ImVec2(kSamplePixels, kSamplePixels));
  } else {
    // Takes up the same space as the picture, so the widgets beside it do not shift when there is
    // no sample.
    ImGui::Dummy(ImVec2(kSamplePixels, kSamplePixels));
  }
}

void TerrainEditorGuiController::ConfirmationDialog() {
  auto* panel = TerrainEditorPanelController::Instance();
  if (!panel || !panel->savePanel) return;
  const ImGuiIO& io = ImGui::GetIO();
  // The pivot of (0.5, 0.5) puts the window's centre, not its corner, on the middle of the screen,
  // whatever size the question gives it.
  ImGui::SetNextWindowPos(ImVec2(io.DisplaySize.x / 2, io.DisplaySize.y / 2), ImGuiCond_Always,
                          ImVec2(0.5f, 0.5f));
  ImGui::Begin("Megerősítés", nullptr,
               ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_AlwaysAutoResize |
                   ImGuiWindowFlags_NoMove);
  // The order matches the numbers OnGui passes to SaveMessage: 0 saves, 1 saves and tests, 2 tests
  // from the selected cell. Reordering one side means reordering the other.
  static const char* kQuestions[] = {"Mented a pályát?", "Mented és kipróbálod a pályát?",
                                     "Mented és a kijelölt mezőtől próbálod ki a pályát?"};
  const int32_t type = panel->saveType;
  ImGui::TextUnformatted(type >= 0 && type <= 2 ? kQuestions[type] : "?");
  if (ImGui::Button("Igen", ImVec2(120, 0))) panel->MessgePanelSaveButton();
  ImGui::SameLine();
  if (ImGui::Button("Mégse", ImVec2(120, 0))) panel->Cancel();
  ImGui::End();
}

void TerrainEditorGuiController::OnGui() {
  auto* panel = TerrainEditorPanelController::Instance();
  auto* editor = TerrainEditorController::Instance();
  auto* camera = TerrainEditorCameraController::Instance();
  auto* property = TerrainEditorGuiPropertySelectController::Instance();
  // Only the panel and the editor are required; the camera and property controllers may be absent
  // and are tested where they are used.
  if (!panel || !editor || !mobileEditorPanel) return;
  const ImGuiIO& io = ImGui::GetIO();
  panel->blockHeight = kPanelHeight;
  ImGui::SetNextWindowPos(ImVec2(0, 0), ImGuiCond_Always);
  ImGui::SetNextWindowSize(ImVec2(io.DisplaySize.x, kPanelHeight), ImGuiCond_Always);
  // The host paints the ground over the same rectangle, which is why the window itself has no
  // background.
  if (DevGui* host = DevGui::Current())
    host->Backdrop("Pályaszerkesztő", 0, 0, io.DisplaySize.x, kPanelHeight, kPanelGround);
  // It stays under the windows standing over it (the status line, the checkpoint field, the
  // frame rate, the confirmation) when a click focuses it: its ground is opaque.
  ImGui::Begin("Pályaszerkesztő", nullptr,
               ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove |
                   ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoScrollbar |
                   ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoBringToFrontOnFocus);

  // The level and its file.
  ImGui::SetNextItemWidth(220);
  // A label starting with ## is not displayed and serves only as the widget's identity.
  ImGui::InputTextWithHint("##name", "pálya neve", &panel->saveNameInputField);
  FieldFocus(*panel);
  ImGui::SameLine();
  if (Button("Mentés")) panel->SaveMessage(0);
  if (Button("Betöltés")) panel->Load();
  if (Button("Tesztelés")) panel->SaveMessage(1);
  if (Button("Tesztelés innen")) panel->SaveMessage(2);
  if (Button("Küldés")) panel->SendLevel();
  if (Button("Ürítés")) panel->ClearEditor();
  if (ImGui::Button("Vissza")) panel->BackToMainMenu();
  ImGui::Separator();

  // The palette, the edits and the camera.
  ImGui::BeginGroup();
  DrawSample();
  ImGui::EndGroup();
  ImGui::SameLine();
  ImGui::BeginGroup();
  if (ImGui::ArrowButton("##prev", ImGuiDir_Left)) panel->NextObject(false);
  ImGui::SameLine();
  ImGui::Text("%s  %s", panel->selectedObjectName.c_str(), panel->basicColumnSizeLabel.c_str());
  ImGui::SameLine();
  if (ImGui::ArrowButton("##next", ImGuiDir_Right)) panel->NextObject(true);
  ImGui::SameLine();
  if (ImGui::Button("Következő elem")) panel->SelectPanelNextObject(true);
  if (Button("Létrehozás")) panel->Create(false);
  // The mode is tested first, so in keyboard mode this button is not drawn at all and the row
  // closes up.
  if (!panel->keyboardMode && Button("Létrehozás kitöltéssel")) panel->Create(true);
  if (Button("Törlés")) panel->Delete(false, true, true);
  if (Button("Beszúrás")) panel->Insert(false);
  // Insert serves both buttons: false inserts, true is the column deletion.
  if (ImGui::Button("Oszlop törlése")) panel->Insert(true);
  if (Button("Pont")) panel->CreateOrDeletePickUp(core::PickupType::Point);
  if (Button("Érme")) panel->CreateOrDeletePickUp(core::PickupType::Coin);
  if (property) {
    if (Button("Pickup tulajdonság")) property->SelectPickupProperty();
    if (Button("Action Sound")) property->SelectActionSoundProperty();
    // False applies the pending property; true would only drop it.
    if (Button("Beállítás")) property->ActiveSelectPanel(false);
    if (Button("Tulajdonság törlése")) property->DeleteProperty();
  }
  // Ends the row left open by the last Button, whether that was a property button or, without a
  // property controller, the coin button.
  ImGui::NewLine();
  ImGui::TextUnformatted(panel->keyboardMode ? "Oszlop mód" : "Egy elem mód");
  ImGui::EndGroup();
  ImGui::SameLine(0, 28);
  ImGui::BeginGroup();
  // The spacer shifts the arrow to the right so that it stands between the left and right arrows
  // of the next row.
  ImGui::Dummy(ImVec2(30, 0));
  ImGui::SameLine();
  if (ImGui::ArrowButton("##up", ImGuiDir_Up)) panel->MovingCamera("Up");
  if (ImGui::ArrowButton("##left", ImGuiDir_Left)) panel->MovingCamera("Left");
  ImGui::SameLine(0, 38);
  if (ImGui::ArrowButton("##right", ImGuiDir_Right)) panel->MovingCamera("Right");
  ImGui::Dummy(ImVec2(30, 0));
  ImGui::SameLine();
  if (ImGui::ArrowButton("##down", ImGuiDir_Down)) panel->MovingCamera("Down");
  ImGui::EndGroup();
  ImGui::SameLine(0, 16);
  ImGui::BeginGroup();
  // The button comes first in the condition, so it is drawn even without a camera controller; a
  // click then does nothing.
  if (ImGui::Button("Kamera a kijelöltre") && camera) camera->CameraToSelected();
  // The checkbox edits a copy, and the panel is told only of a click. Reading the flag afresh each
  // time makes the box show that a drag has switched selection off.
  bool select = editor->selectActive;
  if (ImGui::Checkbox("Kijelölés", &select)) panel->Select(select);
  ImGui::EndGroup();
  ImGui::SameLine(0, 28);
  ImGui::BeginGroup();
  ImGui::TextUnformatted(panel->easyPickupLabel.c_str());
  ImGui::TextUnformatted(panel->normalPickupLabel.c_str());
  ImGui::TextUnformatted(panel->hardPickupLabel.c_str());
  ImGui::EndGroup();
  ImGui::Separator();
  ImGui::End();

  // What changes with every selection, message and frame stands in windows of their own over the
  // panel, so the panel's picture is redrawn only when its own widgets change.
  ImGui::SetNextWindowPos(ImVec2(0, kPanelHeight - 34), ImGuiCond_Always);
  ImGui::Begin("Állapot", nullptr, kOverlayFlags);
  ImGui::TextUnformatted(panel->positionStatusLabel.c_str());
  ImGui::SameLine(0, 24);
  // The text goes through "%s" so that a percent sign in a message is not read as a format.
  ImGui::TextColored(ImVec4(1.0f, 0.79f, 0.24f, 1.0f), "%s", panel->warningLabel.c_str());
  ImGui::End();
  if (panel->checkpointProperty) {
    // The pivot (1, 0) anchors the window's top right corner 8 pixels from the screen's edge, so
    // it grows to the left.
    ImGui::SetNextWindowPos(ImVec2(io.DisplaySize.x - 8, 118), ImGuiCond_Always, ImVec2(1, 0));
    ImGui::Begin("Checkpoint", nullptr, kOverlayFlags & ~ImGuiWindowFlags_NoInputs);
    ImGui::SetNextItemWidth(90);
    // Returns true on each edit, not just when the field is left, so the handler also sees
    // half-typed values.
    if (ImGui::InputText("Checkpoint", &panel->checkpointInputField)) panel->OnChacngeCheckpointInputField();
    FieldFocus(*panel);
    ImGui::End();
  }
  if (fpsCounter) {
    ImGui::SetNextWindowPos(ImVec2(io.DisplaySize.x - 8, 4), ImGuiCond_Always, ImVec2(1, 0));
    ImGui::Begin("FPS", nullptr, kOverlayFlags);
    ImGui::TextColored(ToImGui(fpsCounter->fpsColor), "%s", fpsCounter->fpsText.c_str());
    ImGui::SameLine();
    ImGui::TextColored(ToImGui(fpsCounter->minColor), "%s", fpsCounter->minText.c_str());
    ImGui::End();
  }
  // Comes after the buttons, so a savePanel set by one of them in this pass opens the dialog in
  // the same frame.
  ConfirmationDialog();
}

}  // namespace devtools
