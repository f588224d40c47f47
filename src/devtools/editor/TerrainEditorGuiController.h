#pragma once
// The terrain editor's widgets: the tool panel across the top of the screen (its lower edge is
// the top of the grid area), the palette's sample tile drawn by the run's own tile art, and the
// confirmation dialog. Every button calls the panel's operation of the same purpose.
#include <memory>

#include "core/levels/TileType.h"
#include "devtools/DevGui.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/render/RenderTexture.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace devtools {

class FpsCounter2;

class TerrainEditorGuiController : public engine::Component, public DevGuiPanel {
 public:
  static constexpr float kPanelHeight = 178;  // pixels

  bool mobileEditorPanel = true;  // the touch panel (the only one)
  engine::Ref<FpsCounter2> fpsCounter;

  ~TerrainEditorGuiController() override;
  static TerrainEditorGuiController* Instance();
  void OnGui() override;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void DrawSample();
  void RenderSample(core::TileType type);
  void ConfirmationDialog();

  DevGuiSlot slot_;
  engine::Ref<engine::GameObject> sampleRoot_;
  engine::Ref<engine::Camera> sampleCamera_;
  std::unique_ptr<engine::RenderTexture> sampleTexture_;
  core::TileType sampleType_ = core::TileType::Empty;
  bool sampleDrawn_ = false;
};

}  // namespace devtools
