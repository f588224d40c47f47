#pragma once
// One game of the promotion host's list, and the reading of the host's reply:
//   {"header": {"header-title", "image-link", "image-data"},
//    "games": [{"name", "description", "download-link", "trailer-link", "image-link",
//               "image-data"}, ...]}
// A missing key gives an absent value; other members are ignored. "image-data" is a picture
// as Base64 text.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace VornakMoreGames {

struct GameBoxData {
  int ID = 0;  // the entry's index in the downloaded list
  std::optional<std::string> name, description, imageLink, imageData, downloadLink, trailerLink;
};

struct GameListReply {
  bool hasHeader = false;  // a reply without "header" is read but counts as not read
  std::optional<std::string> headerText, headerImageLink, headerImageData;
  std::vector<GameBoxData> games;  // IDs from the firstId given, in list order
};

class GameList {
 public:
  // Replies nested deeper than this, or larger than the downloader accepts, are refused whole.
  static constexpr int kMaxNesting = 8;
  static constexpr const char* kReferrer = "referrer=utm_source%3Dvornak_more_games";
  static constexpr const char* kDefaultStoreId = "id=com.vornak.moregames&";

  // Nothing when the text is not a JSON object (logged by the caller).
  static std::optional<GameListReply> Read(std::string_view text, int firstId, bool trackingFunction);
  // The store link with the referrer: "&" or "?", then the store id when the link names none.
  static std::string WithReferrer(std::string link);
};

}  // namespace VornakMoreGames
