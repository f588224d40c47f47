#include "platform/moregames/OverrideAnchor.h"

#include <cmath>

#include "engine/GameObject.h"
#include "platform/moregames/UiRectExtensions.h"

namespace VornakMoreGames {

void OverrideAnchor::Awake() {
  rect_ = engine::Ref<engine::RectTransform>(engine::RectTransform::Of(gameObject()));
}

void OverrideAnchor::OnEnable() {
  if (updateType == AnchorUpdateType::OnActivate) ApplyAnchorSettings();
}

void OverrideAnchor::Start() {
  orientation = platform::ScreenOrientation::orientation();
  if (updateType == AnchorUpdateType::OnStart) ApplyAnchorSettings();
}

void OverrideAnchor::Update() {
  if (updateType == AnchorUpdateType::OnUpdate) {
    ApplyAnchorSettings();
  } else if (updateType == AnchorUpdateType::OnOrientationChange &&
             platform::ScreenOrientation::orientation() != orientation) {
    orientation = platform::ScreenOrientation::orientation();
    ApplyAnchorSettings();
  }
}

void OverrideAnchor::ApplyAnchorSettings() {
  auto* rect = rect_.get();
  if (!rect) return;
  using U = UiRectExtensions;
  if (auto* bottom = anchorBox.buttom.get(), *top = anchorBox.top.get(); bottom && top)
    U::SetHeight(*rect, std::abs(bottom->transform().position().y - top->transform().position().y));
  if (auto* right = anchorBox.righ.get(), *left = anchorBox.left.get(); right && left)
    U::SetWidth(*rect, std::abs(right->transform().position().x - left->transform().position().x));
  auto* target = anchorBox.anchorSetting.anchorObject.get();
  if (!target) return;
  const engine::Vector2 p = target->transform().position();
  switch (anchorBox.anchorSetting.type) {
    case AnchorType::None:
      break;
    case AnchorType::Top:
      U::SetTopPosition(*rect, p);
      break;
    case AnchorType::Buttom:
      U::SetBottomPosition(*rect, p);
      break;
    case AnchorType::Left:
      U::SetLeftPosition(*rect, p);
      break;
    case AnchorType::Right:
      U::SetRightPosition(*rect, p);
      break;
    case AnchorType::RightTop:
      U::SetRightTopPosition(*rect, p);
      break;
    case AnchorType::RightButtom:
      U::SetRightBottomPosition(*rect, p);
      break;
    case AnchorType::LeftTop:
      U::SetLeftTopPosition(*rect, p);
      break;
    case AnchorType::LeftButtom:
      U::SetLeftBottomPosition(*rect, p);
      break;
  }
}

}  // namespace VornakMoreGames
