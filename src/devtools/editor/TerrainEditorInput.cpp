/*
 * Maps the editor's pointer queries onto the left mouse button and the cursor, asked of
 * engine::Input at each call, so nothing is kept between frames.
 */
#include "devtools/editor/TerrainEditorInput.h"

#include "engine/Input.h"

namespace devtools {

engine::Vector2 TerrainEditorInput::GetPointerPosition() {
  return engine::Input::mousePosition();
}

bool TerrainEditorInput::TapBegin() {
  return engine::Input::GetMouseButtonDown(0);
}

bool TerrainEditorInput::TapEnd() {
  return engine::Input::GetMouseButtonUp(0);
}

bool TerrainEditorInput::TouchPresent() {
  return engine::Input::GetMouseButton(0) || engine::Input::GetMouseButtonUp(0);
}

}  // namespace devtools
