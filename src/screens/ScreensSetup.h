#pragma once
// The game screens' start-up wiring: the layout kinds of the main menu, the stage select, the
// daily difficulty screen and the options.
namespace screens {

void Install();

}  // namespace screens
