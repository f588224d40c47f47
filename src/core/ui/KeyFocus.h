#pragma once
// Whether the menus' focus is steered by keys, and so kept and shown: always on Android TV, where
// the remote is the only way; elsewhere while the player navigates with the arrow keys or a
// d-pad, until the next tap or click (a tapped button must not stay selected on a phone).
namespace core {

bool FocusFollowsKeys();

}  // namespace core
