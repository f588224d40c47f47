/*
 * Moves the list's content back to the position of a marker object each time the component is
 * enabled; if either object is missing, the content stays where it is.
 */
#include "platform/moregames/GameListParts.h"

#include "engine/GameObject.h"
#include "engine/Layouts.h"

namespace VornakMoreGames {

void ResetGameListPosition::Configure(const engine::LayoutFields& fields) {
  scrollContent = fields.Get<engine::RectTransform>("scrollContent");
  scrollContentStartPosition = fields.Get<engine::RectTransform>("scrollContentStartPosition");
}

void ResetGameListPosition::OnEnable() {
  auto *content = scrollContent.get(), *start = scrollContentStartPosition.get();
  if (content && start) content->transform().SetLocalPosition(start->transform().localPosition());
}

}  // namespace VornakMoreGames
