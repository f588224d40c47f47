#pragma once
// The game screens' start-up wiring: the layout kinds of the main menu, the stage select, the
// daily difficulty screen, the options and the character screen.
namespace screens {

void Install();

}  // namespace screens
