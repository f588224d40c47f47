#pragma once
// The meta-game's start-up wiring: the daily-event controller's template and its place as the
// save's daily-event service, the menu screens' day and event-clock hooks, and the layout kinds
// of the coin popups and the store screen.
namespace meta {

void Install();

}  // namespace meta
