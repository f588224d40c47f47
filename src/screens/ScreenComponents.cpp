/*
 * Ties the layout type name "MainMenuStandIn" to its class, so that layouts can create the
 * component.
 */
#include "screens/ScreenComponents.h"

#include "engine/Layouts.h"
#include "screens/MainMenuStandIn.h"

namespace screens {

void RegisterScreenComponents() {
  engine::Layouts::Register<MainMenuStandIn>("MainMenuStandIn");
}

}  // namespace screens
