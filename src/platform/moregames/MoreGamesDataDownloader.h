#pragma once
// The data side of the cross-promotion panel: it asks the promotion host for the game list
// (MoreGamesSettings::promoUrl followed by "android_" and the game name), reads the reply
// (GameBoxData.h) and loads the games' pictures, inline as Base64 or by link, one at a time in
// list order.
//
// Retries: a failed request schedules another one 10 s later while it is one of the first four
// failures in the downloader's life; the count is never reset, so the fifth failure in a row
// schedules nothing. A reply that is not a JSON object is dropped without a retry; one without
// "header" adds its games but raises no success. Later replies append their games after the
// earlier ones, the IDs going on from the earlier count.
//
// Bounds: the list keeps at most kMaxGames games, however many replies bring; a list request that is still
// running starts no second one (so two replies can never both add the same games), and a retry still waiting
// is dropped once the list has been read. Every request has a time-out and a size cap; a picture's declared
// size is checked before it is decoded. Main thread; requests run on the engine's HTTP worker and are polled
// each frame.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Http.h"
#include "engine/Math.h"
#include "engine/render/Texture.h"
#include "platform/moregames/GameBoxData.h"

namespace VornakMoreGames {

class MoreGamesDataDownloader : public engine::Component {
 public:
  static constexpr double kRetrySeconds = 10;
  static constexpr int kRetriedFailures = 4;  // failures that are retried, over the downloader's life
  static constexpr double kRequestSeconds = 20;
  static constexpr size_t kMaxListBytes = 4 * 1024 * 1024;
  static constexpr size_t kMaxPictureBytes = 4 * 1024 * 1024;
  static constexpr int kMaxPictureSide = 2048;
  static constexpr size_t kMaxGames = 200;  // over every reply: a box each, built at once

  std::vector<GameBoxData> gameBoxDataList;
  std::optional<std::string> headerText, headerImageLink, headerImageData;
  engine::Event<bool, const std::string&> downloadResult;  // (success, reply text or error)
  engine::Event<> jsonReadSuccess;
  int downloadCount = 0;  // failed requests so far
  int actualID = 0;       // the ID the next entry gets
  engine::Event<engine::TexturePtr, int> gameBoxImageResults;
  // How many boxes the panel has built, and where box `id`'s picture goes (set by the panel).
  std::function<int()> builtBoxes = [] { return 0; };
  std::function<void(engine::TexturePtr, int)> showBoxPicture = [](engine::TexturePtr, int) {};

  void DownloadJSONData();
  // Waits 10 s, then DownloadJSONData (a timed task of the downloader).
  engine::Task StartDownloadJSONData();
  void downloadedJSONData(bool success, const std::string& text);
  void DowloadGameBoxTexture(int id);
  void downloadedGameBoxTexture(engine::TexturePtr picture, int id);
  // The picture an inline Base64 text holds, or nothing.
  static engine::TexturePtr ConvertBase64ToTexture(const std::string& imageData);
  // The picture at the address, or nothing, handed to result on a later frame.
  void DownloadImageAsTexture(const std::string& url, std::function<void(engine::TexturePtr)> result);
  void DownloadImageAsTexture(const std::string& url, int id,
                              std::function<void(engine::TexturePtr, int)> result);

  std::string RequestUrl() const;
  bool requestRunning() const { return requestRunning_; }
  bool retryWaiting() const { return !retry_.expired(); }

 protected:
  void Awake() override;

 private:
  engine::Task FetchList(std::string url);
  engine::Task FetchPicture(std::string url, std::function<void(engine::TexturePtr)> result);
  // A picture from encoded bytes within the bounds, or nothing (logged).
  static engine::TexturePtr Decode(const std::string& bytes, const std::string& what);

  bool requestRunning_ = false;
  bool listRead_ = false;
  engine::TaskHandle retry_;
};

}  // namespace VornakMoreGames
