/*
 * Fetches the game list and the pictures, and passes both on through events. A list request ends
 * in downloadResult, whose handler either schedules a retry or appends the entries and raises
 * jsonReadSuccess. Pictures form a chain: each finished one, even a failed one, starts the next
 * ID, until the boxes or the entries run out. The panel supplies builtBoxes and showBoxPicture,
 * and starts the chain once its boxes exist.
 */
#include "platform/moregames/MoreGamesDataDownloader.h"

#include <algorithm>

#include "engine/render/EncodedImageSize.h"
#include "engine/render/Renderer.h"
#include "platform/Base64.h"
#include "platform/moregames/MoreGamesLogger.h"
#include "platform/moregames/MoreGamesSettings.h"

namespace VornakMoreGames {

void MoreGamesDataDownloader::Awake() {
  MoreGamesSettings::LoadSettings();
  // Both handlers are added before the first request can start, so that no result goes unheard.
  downloadResult.Add([this](bool success, const std::string& text) { downloadedJSONData(success, text); });
  gameBoxImageResults.Add(
      [this](engine::TexturePtr picture, int id) { downloadedGameBoxTexture(picture, id); });
  if (MoreGamesSettings::automaticDownloadData) DownloadJSONData();
}

std::string MoreGamesDataDownloader::RequestUrl() const {
  return MoreGamesSettings::promoUrl + "android" + "_" + MoreGamesSettings::gameName;
}

void MoreGamesDataDownloader::DownloadJSONData() {
  if (requestRunning_) {
    Logger::Log("the game list is already being requested");
    return;
  }
  // Set before the task starts, since FetchList is what clears it.
  requestRunning_ = true;
  StartTask(FetchList(RequestUrl()));
}

engine::Task MoreGamesDataDownloader::StartDownloadJSONData() {
  co_await engine::Seconds(kRetrySeconds);
  // Another request may have read the list during the wait; asking again would append the same
  // games a second time.
  if (!listRead_) DownloadJSONData();
}

// The address is taken by value because the coroutine outlives the call that started it.
engine::Task MoreGamesDataDownloader::FetchList(std::string url) {
  auto request = engine::Http::Get(url, kRequestSeconds, kMaxListBytes);
  while (!request->isDone()) co_await engine::Frames(1);
  // Cleared before the result is raised, so a listener may ask for the list again at once.
  requestRunning_ = false;
  if (request->ok())
    downloadResult.Raise(true, request->body());
  else
    downloadResult.Raise(false, request->error().empty() ? "status " + std::to_string(request->statusCode())
                                                         : request->error());
}

void MoreGamesDataDownloader::downloadedJSONData(bool success, const std::string& text) {
  if (!success) {
    // The count before the increment is compared: failures 0 to 3 are retried, 4 is not.
    const int failures = downloadCount++;
    Logger::LogWarning("the game list request failed (" + text + ")");
    if (failures < kRetriedFailures) retry_ = StartTask(StartDownloadJSONData());
    return;
  }
  // Read numbers the new entries from actualID, which moves on only after the surplus has been
  // cut.
  auto reply = GameList::Read(text, actualID, MoreGamesSettings::trackingFunction);
  if (!reply) {
    Logger::LogError("the game list is not a JSON object; it is dropped");
    return;
  }
  Logger::Log("JSON data:\n" + text);
  if (reply->hasHeader) {
    headerText = reply->headerText;
    headerImageLink = reply->headerImageLink;
    headerImageData = reply->headerImageData;
  }
  if (gameBoxDataList.size() + reply->games.size() > kMaxGames) {
    Logger::LogWarning("the game list holds more than " + std::to_string(kMaxGames) +
                       " games; the rest are left out");
    // With 190 games held and 15 new ones, 10 are kept. The cut is at the end, so each remaining
    // ID still equals its index in gameBoxDataList.
    reply->games.resize(kMaxGames - std::min(kMaxGames, gameBoxDataList.size()));
  }
  actualID += static_cast<int>(reply->games.size());
  for (auto& game : reply->games) gameBoxDataList.push_back(std::move(game));
  // Without a header listRead_ stays false, so a waiting retry still runs.
  if (!reply->hasHeader) return;
  listRead_ = true;
  if (!retry_.expired()) StopTask(retry_);
  jsonReadSuccess.Raise();
}

engine::TexturePtr MoreGamesDataDownloader::Decode(const std::string& bytes, const std::string& what) {
  // Reads the dimensions from the encoded bytes, so an oversized picture is refused before memory
  // is taken for its pixels. A side of exactly 2048 passes.
  const auto size = engine::EncodedImageSize(bytes);
  if (!size) {
    Logger::LogWarning(what + " is not a PNG or JPEG picture");
    return nullptr;
  }
  if (size->first > kMaxPictureSide || size->second > kMaxPictureSide) {
    Logger::LogWarning(what + " is too large (" + std::to_string(size->first) + "x" +
                       std::to_string(size->second) + ")");
    return nullptr;
  }
  auto* renderer = engine::Renderer::Current();
  return renderer ? renderer->DecodeTexture(bytes) : nullptr;
}

engine::TexturePtr MoreGamesDataDownloader::ConvertBase64ToTexture(const std::string& imageData) {
  // Base64 spends 4 characters on 3 bytes, and the added 4 covers a last partial group: 4194304
  // bytes need 5592408 characters, exactly this limit.
  if (imageData.size() > kMaxPictureBytes / 3 * 4 + 4) {
    Logger::LogWarning("an inline picture is larger than allowed");
    return nullptr;
  }
  const auto bytes = platform::FromBase64(imageData);
  if (!bytes) {
    Logger::LogWarning("an inline picture is not Base64");
    return nullptr;
  }
  return Decode(std::string(bytes->begin(), bytes->end()), "an inline picture");
}

void MoreGamesDataDownloader::DownloadImageAsTexture(const std::string& url,
                                                     std::function<void(engine::TexturePtr)> result) {
  StartTask(FetchPicture(url, std::move(result)));
}

void MoreGamesDataDownloader::DownloadImageAsTexture(const std::string& url, int id,
                                                     std::function<void(engine::TexturePtr, int)> result) {
  DownloadImageAsTexture(
      url, [id, result = std::move(result)](engine::TexturePtr picture) { result(picture, id); });
}

engine::Task MoreGamesDataDownloader::FetchPicture(std::string url,
                                                   std::function<void(engine::TexturePtr)> result) {
  auto request = engine::Http::Get(url, kRequestSeconds, kMaxPictureBytes);
  while (!request->isDone()) co_await engine::Frames(1);
  engine::TexturePtr picture;
  if (request->ok())
    picture = Decode(request->body(), "the picture of " + url);
  else
    Logger::LogWarning("the picture " + url + " did not download (" + request->error() + ")");
  // Called with nothing on failure too; the chain of box pictures relies on it to reach the next
  // ID.
  result(picture);
}

void MoreGamesDataDownloader::DowloadGameBoxTexture(int id) {
  // This ends the chain. With no boxes built it ends at once, so the panel must build them before
  // it asks for ID 0.
  if (id < 0 || id >= builtBoxes() || id >= static_cast<int>(gameBoxDataList.size())) return;
  const GameBoxData& entry = gameBoxDataList[static_cast<size_t>(id)];
  // An inline picture wins; if it is absent or cannot be decoded the link is tried, and without a
  // link the chain moves on with no picture.
  if (entry.imageData)
    if (auto picture = ConvertBase64ToTexture(*entry.imageData)) return downloadedGameBoxTexture(picture, id);
  if (!entry.imageLink) return downloadedGameBoxTexture(nullptr, id);
  DownloadImageAsTexture(*entry.imageLink, id, [this](engine::TexturePtr picture, int box) {
    gameBoxImageResults.Raise(picture, box);
  });
}

void MoreGamesDataDownloader::downloadedGameBoxTexture(engine::TexturePtr picture, int id) {
  if (picture) showBoxPicture(picture, id);
  // Inline pictures and missing ones call straight back into DowloadGameBoxTexture, so a run of
  // them nests on the stack, bounded by kMaxGames.
  DowloadGameBoxTexture(id + 1);
}

}  // namespace VornakMoreGames
