#pragma once
// The game screens' start-up wiring: the layout kinds of the main menu, the stage select and the
// daily difficulty screen.
namespace screens {

void Install();

}  // namespace screens
