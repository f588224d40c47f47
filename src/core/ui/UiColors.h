#pragma once
// Registry colours for the menus: the scene's content registry when there is one, else the
// packaged defaults, so a popup shown before the registries exist still has its colours.
#include "core/registries/ColorType.h"
#include "engine/Math.h"

namespace core {

engine::Color UiColor(ColorType type);

}  // namespace core
