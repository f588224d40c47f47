/*
 * Pages through a list of objects by switching one on and the others off. The two button messages
 * ask for the neighbour of currentPage, and ShowPage decides whether that page exists.
 */
#include "audio/voicemaker/VoicemakerInfoPopup.h"

#include <string>

namespace audio {

VoicemakerInfoPopup::VoicemakerInfoPopup() {
  OnMessage("ButtonPreviousPage", [this](const std::any&) { ButtonPreviousPage(); });
  OnMessage("ButtonNextPage", [this](const std::any&) { ButtonNextPage(); });
}

void VoicemakerInfoPopup::OnOpened(const core::PanelData& data) {
  MenuPanel::OnOpened(data);
  ShowPage(0);
}

void VoicemakerInfoPopup::ShowPage(int page) {
  const int count = static_cast<int>(pages.size());
  // Previous on the first page asks for -1 and ends here, as does any request while pages is
  // empty, leaving currentPage unchanged.
  if (page < 0 || page >= count) return;
  currentPage = page;
  for (int i = 0; i < count; ++i)
    if (pages[static_cast<size_t>(i)]) pages[static_cast<size_t>(i)]->SetActive(i == page);
  if (previousButton) previousButton->SetActive(page != 0);
  if (nextButton) nextButton->SetActive(page != count - 1);
  // Pages count from 0 but are shown from 1: page 2 of 3 reads "3/3", with the next button hidden.
  if (pageNumber) pageNumber->SetText(std::to_string(page + 1) + "/" + std::to_string(count));
}

void VoicemakerInfoPopup::Configure(const engine::LayoutFields& fields) {
  MenuPanel::Configure(fields);
  pages.clear();
  for (auto* o : fields.Objects("pages"))
    if (o) pages.emplace_back(o);
  if (auto* t = fields.Get<engine::Text>("pageNumber")) pageNumber = t;
  if (auto* o = fields.Object("previousButton")) previousButton = o;
  if (auto* o = fields.Object("nextButton")) nextButton = o;
}

}  // namespace audio
