/*
 * Runs a one-shot task on a component: it reads the orientation, logs it with the screen size,
 * corrects portrait and destroys its own object.
 */
#include "platform/OrientationHelper.h"

#include <string>

#include "core/logging/Logger.h"
#include "engine/GameObject.h"
#include "engine/render/Screen.h"
#include "platform/standin/ScreenOrientation.h"

namespace platform {

OrientationHelper* OrientationHelper::Create() {
  auto* object = engine::GameObject::Create(objectName);
  engine::GameObject::DontDestroyOnLoad(object);
  return object->AddComponent<OrientationHelper>();
}

void OrientationHelper::CheckOrientation() {
  StartTask(Check());
}

engine::Task OrientationHelper::Check() {
  using O = ScreenOrientation::Orientation;
  co_await engine::Frames(1);
  const O now = ScreenOrientation::orientation();
  core::Logger::Log(std::string("Current Orientation is: ") + ScreenOrientation::Name(now) +
                    " width: " + std::to_string(engine::Screen::width()) +
                    ", height: " + std::to_string(engine::Screen::height()));
  if (now == O::Portrait || now == O::PortraitUpsideDown) {
    core::Logger::Log("Somehow we are in portrait mode!");
    // The allowed rotations are narrowed before auto-rotation returns below, leaving it the two
    // landscapes to choose from.
    ScreenOrientation::autorotateToPortrait = false;
    ScreenOrientation::autorotateToPortraitUpsideDown = false;
    ScreenOrientation::autorotateToLandscapeRight = true;
    ScreenOrientation::autorotateToLandscapeLeft = true;
    ScreenOrientation::SetOrientation(O::LandscapeLeft);
    // The forced orientation gets a frame to itself before auto-rotation replaces it.
    co_await engine::Frames(1);
    ScreenOrientation::SetOrientation(O::AutoRotation);
  }
  // Reached with or without a correction, so a pointer from Create must not be used once the check
  // has run.
  engine::GameObject::Destroy(gameObject());
}

}  // namespace platform
