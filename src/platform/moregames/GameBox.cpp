/*
 * Fills one box of the list from a game's entry and ties its buttons to links. Initialize sets the
 * texts and subscribes the clicks; a click carries just the ID and goes through Entry to the
 * panel's list, then to OpenLink. A box therefore holds no link itself.
 */
#include "platform/moregames/GameBox.h"

#include "engine/GameObject.h"
#include "engine/Layouts.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIButton.h"
#include "platform/moregames/AspectRatioKeeper.h"
#include "platform/moregames/GameBoxData.h"
#include "platform/moregames/MoreGamesLogger.h"
#include "platform/moregames/MoreGamesPanelController.h"

namespace VornakMoreGames {

void GameBox::Configure(const engine::LayoutFields& fields) {
  gameImage = fields.Get<engine::Image>("gameImage");
  gameImageAspect = fields.Get<AspectRatioKeeper>("gameImage");
  gameName = fields.Get<engine::Text>("gameName");
  if (auto* name = gameName.get()) name->SetBestFitMinSize(fields.Int("nameBestFitMin", 0));
  gameDescription = fields.Get<engine::Text>("gameDescription");
  goButton = fields.Get<engine::UIButton>("goButton");
  installButton = fields.Get<engine::UIButton>("installButton");
  trailerButton = fields.Get<engine::UIButton>("trailerButton");
}

void GameBox::Initialize(const GameBoxData& data) {
  ID = data.ID;
  if (auto* name = gameName.get()) {
    name->SetText(data.name.value_or(""));
    Logger::Log("TEXT:" + name->text() + "\nfontSizeUsedForBestFit:" +
                std::to_string(name->drawnSize() > 0 ? name->drawnSize() : name->fontSize()));
  }
  if (auto* description = gameDescription.get()) description->SetText(data.description.value_or(""));
  // Subscriptions of an earlier Initialize leave clicks_ before the new ones are stored.
  clicks_.clear();
  const int id = ID;
  // The stored handler captures the function and the ID, not the box; wire itself uses this just
  // to reach clicks_.
  const auto wire = [this](engine::Ref<engine::UIButton>& button, void (*open)(int), int box) {
    if (auto* b = button.get()) clicks_.push_back(b->onClick.Subscribe([open, box] { open(box); }));
  };
  if (data.downloadLink) {
    wire(installButton, &GameBox::OpenGameBoxDownloadUrl, id);
    wire(goButton, &GameBox::OpenGameBoxDownloadUrl, id);
  } else if (auto* install = installButton.get()) {
    install->gameObject()->SetActive(false);
  }
  if (data.trailerLink) {
    wire(trailerButton, &GameBox::OpenGameBoxTrailerUrl, id);
    // The go button prefers the store: with both links it opens the store page, with a trailer
    // alone it opens the trailer, and with neither it gets no handler.
    if (!data.downloadLink) wire(goButton, &GameBox::OpenGameBoxTrailerUrl, id);
  } else if (auto* trailer = trailerButton.get()) {
    trailer->gameObject()->SetActive(false);
  }
}

namespace {
// Nothing when there is no panel or the ID is outside its list, and the click then does nothing.
const GameBoxData* Entry(int id) {
  auto* panel = MoreGamesPanelController::Instance();
  return panel ? panel->GameEntry(id) : nullptr;
}
}  // namespace

void GameBox::OpenGameBoxDownloadUrl(int id) {
  if (const GameBoxData* entry = Entry(id)) MoreGamesPanelController::OpenLink(entry->downloadLink);
}

void GameBox::OpenGameBoxTrailerUrl(int id) {
  if (const GameBoxData* entry = Entry(id)) MoreGamesPanelController::OpenLink(entry->trailerLink);
}

}  // namespace VornakMoreGames
