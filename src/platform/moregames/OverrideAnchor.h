#pragma once
// Pins a UI rectangle to other rectangles: its height spans from `buttom` to `top` and its width
// from `left` to `righ` when both of a pair are set, then a side or corner of it is placed on
// `anchorSetting.anchorObject`'s position. When that happens is `updateType`: once at its start,
// each time it is enabled, every frame, or when the screen turns between landscape and portrait.
#include <cstdint>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/RectTransform.h"
#include "platform/standin/ScreenOrientation.h"

namespace VornakMoreGames {

enum class AnchorType : int32_t {
  None = 0,
  Top = 1,
  Buttom = 2,
  Left = 3,
  Right = 4,
  RightTop = 5,
  RightButtom = 6,
  LeftTop = 7,
  LeftButtom = 8
};

enum class AnchorUpdateType : int32_t { OnStart = 0, OnActivate = 1, OnUpdate = 2, OnOrientationChange = 3 };

struct AnchorSetting {
  engine::Ref<engine::RectTransform> anchorObject;
  AnchorType type = AnchorType::None;
};

struct AnchorBox {
  AnchorSetting anchorSetting;
  engine::Ref<engine::RectTransform> top, righ, buttom, left;
};

class OverrideAnchor : public engine::Component {
 public:
  using Orientation = platform::ScreenOrientation::Orientation;

  AnchorBox anchorBox;
  AnchorUpdateType updateType = AnchorUpdateType::OnStart;
  Orientation orientation = Orientation::LandscapeLeft;  // the screen's, when last seen

  void ApplyAnchorSettings();

 protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;

 private:
  engine::Ref<engine::RectTransform> rect_;
};

}  // namespace VornakMoreGames
