/*
 * Turns the host's JSON reply into plain entries without throwing on malformed text. Read refuses
 * what is too deep or not an object, then takes the header and the games through TextOf, so a
 * member of the wrong kind becomes an absent value and does not spoil the rest.
 */
#include "platform/moregames/GameBoxData.h"

#include <nlohmann/json.hpp>

#include "engine/JsonDepth.h"

namespace VornakMoreGames {
namespace {
using Json = nlohmann::json;

// A member's text; numbers and other kinds count as absent.
std::optional<std::string> TextOf(const Json& object, const char* key) {
  const auto it = object.find(key);
  if (it == object.end() || !it->is_string()) return std::nullopt;
  return it->get<std::string>();
}
}  // namespace

std::string GameList::WithReferrer(std::string link) {
  // A link "page" gets "?", the default id and the referrer; "page?id=a" gets just "&" and the
  // referrer.
  link += link.find('?') != std::string::npos ? "&" : "?";
  if (link.find("id=") == std::string::npos) link += kDefaultStoreId;
  return link + kReferrer;
}

std::optional<GameListReply> GameList::Read(std::string_view text, int firstId, bool trackingFunction) {
  if (!engine::JsonNestingWithin(text, kMaxNesting)) return std::nullopt;
  // The last argument turns exceptions off; bad text gives a discarded value, tested below.
  const Json document = Json::parse(text, nullptr, false);
  if (document.is_discarded() || !document.is_object()) return std::nullopt;
  GameListReply reply;
  if (const auto header = document.find("header"); header != document.end()) {
    // Presence alone counts: a header of null still sets hasHeader, with no texts.
    reply.hasHeader = true;
    if (header->is_object()) {
      reply.headerText = TextOf(*header, "header-title");
      reply.headerImageLink = TextOf(*header, "image-link");
      reply.headerImageData = TextOf(*header, "image-data");
    }
  }
  const auto games = document.find("games");
  if (games == document.end() || !games->is_array()) return reply;
  // With firstId 3 and the games object, number, object, the two entries get 3 and 4.
  int id = firstId;
  for (const Json& game : *games) {
    if (!game.is_object()) continue;  // not a game: no entry, and no ID used up
    GameBoxData entry;
    entry.ID = id++;
    entry.name = TextOf(game, "name");
    entry.description = TextOf(game, "description");
    entry.downloadLink = TextOf(game, "download-link");
    entry.trailerLink = TextOf(game, "trailer-link");
    entry.imageLink = TextOf(game, "image-link");
    entry.imageData = TextOf(game, "image-data");
    if (trackingFunction && entry.downloadLink) entry.downloadLink = WithReferrer(*entry.downloadLink);
    reply.games.push_back(std::move(entry));
  }
  return reply;
}

}  // namespace VornakMoreGames
