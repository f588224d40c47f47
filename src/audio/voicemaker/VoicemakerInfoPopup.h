#pragma once
// The voice maker's paged help: one page shown at a time with "page/pages" under it, the
// previous button hidden on the first page and the next button on the last. Opens on page 0.
//
// Layout entry ("type": "VoicemakerInfoPopup"): the MenuPanel fields and "pages" (paths, in
// order), "pageNumber" (a Text), "previousButton", "nextButton" (paths). Its buttons send the
// messages "ButtonPreviousPage" and "ButtonNextPage".
#include <vector>

#include "core/ui/MenuPanel.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"

namespace audio {

class VoicemakerInfoPopup : public core::MenuPanel {
 public:
  std::vector<engine::Ref<engine::GameObject>> pages;
  engine::Ref<engine::Text> pageNumber;
  engine::Ref<engine::GameObject> previousButton;
  engine::Ref<engine::GameObject> nextButton;
  int currentPage = 0;

  VoicemakerInfoPopup();

  void OnOpened(const core::PanelData& data) override;
  void ButtonPreviousPage() { ShowPage(currentPage - 1); }
  void ButtonNextPage() { ShowPage(currentPage + 1); }
  void ShowPage(int page);

  void Configure(const engine::LayoutFields& fields);
};

}  // namespace audio
