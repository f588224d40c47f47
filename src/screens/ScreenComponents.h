#pragma once
// Registers the screens' component types with the layouts, under their class names. The app
// calls it once at start-up; a new screen adds its line here.
namespace screens {

void RegisterScreenComponents();

}  // namespace screens
