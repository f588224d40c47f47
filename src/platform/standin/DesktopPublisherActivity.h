#pragma once
// The publisher's layer on the desktop: it answers every call as a device's layer would, by
// receiver calls on the main thread after a delay, driven by settings read when each call is made
// (the account ones when the layer starts).
//
// Account and cloud. Cloud storage is a folder per account under the app's data folder,
// "cloud/<account>/<file name>"; account and file names that are not plain (letters, digits,
// "-", "_", at most 64) are stored hex-encoded, so no name can leave that folder.
//   "Publisher.Login"         1 (default): the layer logs in by itself at start; 0: never
//   "Publisher.PlayerUid"     the account id the login reports (default "desktop")
//   "Publisher.AnswerFrames"  frames before each answer arrives (default 45, at least 1)
//   "Publisher.CloudMaxBytes" the largest cloud copy a load reads (default 8 MiB); a larger one
//                             is answered as a storage failure without being read
// The login arrives as LoginCallBack({"PlayerUid": id}), then CloudLoginKorvuCallBack, a few
// frames after start. ExchangeAccount switches to another account as a player does in the
// layer's own screens: the layer tells the game by ExchangeLoginAccount(id). Error codes: "-1001" not logged
// in, "-1002" no cloud file, "-1003" the storage failed (also: the copy cannot be read, or is larger than
// allowed; one line names it). A load reads the file on a thread of its own, as a device's layer does, and
// answers on the main thread; a read that takes longer than the delay answers when it is done. Tests script
// cloud failures and delays through `script`.
//
// Channel and exit. getChannelID answers "Publisher.ChannelId" (default "desktop"); ExitGame
// asks the game for its confirmation (GameExit), as the publisher's layer does.
//
// Tracking. Each TDAction is appended as one JSON line {"title": ..., "datas": {...}} to
// "tracking.jsonl" in the data folder.
//
// Videos. Like an ad SDK the layer keeps one video cached: it loads one when it starts and again
// after each video it shows.
//   "Ads.LoadSeconds"   seconds a load takes (default 2)
//   "Ads.LoadFails"     1: loads fail (onVideoFailed), and a show finds nothing (VideoLoadFiled)
//   "Ads.VideoSeconds"  seconds a shown video plays (default 3)
//   "Ads.VideoOutcome"  how it ends: "completed" (default: onVideoCompleted, then the reward
//                       receiver of its ad code, "jinbi" ADGetCoins and "fuhuo" Continues, then
//                       ShowAdFinish), "failed" (onVideoFailed) or "closed" (onClosedVideoView)
// A show while nothing is cached fails at once (onVideoFailed) and tells the game to wait
// (VideoLoadWait) while a load runs. Called on the main thread.
#include <deque>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/standin/PublisherActivity.h"

namespace platform {

class DesktopPublisherActivity : public PublisherActivity,
                                 public std::enable_shared_from_this<DesktopPublisherActivity> {
 public:
  static constexpr int loginFrames = 30;  // after start, before the login arrives
  static constexpr const char* maxCloudBytesSetting = "Publisher.CloudMaxBytes";
  static constexpr int defaultMaxCloudBytes = 8 << 20;
  static constexpr const char* trackingFileName = "tracking.jsonl";

  struct Outcome {
    bool fail = false;
    std::string code = "-1003";  // the error code of a failure
    int frames = 0;              // 0: the usual delay
  };
  // The outcomes of the next calls, in order; an empty list means every call does its job.
  struct Script {
    std::deque<Outcome> saves;
    std::deque<Outcome> loads;
  };

  DesktopPublisherActivity();

  void ExitGame() override;
  void TDAction(const std::string& title, const std::string& json) override;
  void showVideoAd(const std::string& adCode) override;
  void loadVideoAd() override;
  void doAndroidCloudSave(const std::string& fileName, const std::string& version,
                          const std::vector<std::uint8_t>& backdata) override;
  void doAndroidCloudLoad(const std::string& fileName) override;
  std::string getChannelID() override;
  void Message(const std::string& text) override;
  void StartMission(const std::string& missionID) override;
  void EndMission(const std::string& missionID, const std::string& reason) override;
  void doAndroidLogin() override;
  void doAndroidCloudLogin(const std::string& userOpenID, const std::string& sdkVersion,
                           const std::string& gameName, const std::string& gameVersion,
                           const std::string& publisher) override;

  // Logs in as another account from now on (an empty id logs out); answered by
  // ExchangeLoginAccount after the usual delay.
  void ExchangeAccount(const std::string& account);

  bool loggedIn() const { return loggedIn_; }
  const std::string& account() const { return account_; }
  bool videoCached() const { return video_->cached; }
  // Where the account's cloud file of that name lies.
  std::filesystem::path CloudFile(const std::string& fileName) const;
  // Where the tracking points go.
  static std::filesystem::path TrackingFile();
  // A name as it is stored: itself when plain, else "x" and its bytes in hexadecimal.
  static std::string StoredName(const std::string& name);
  // The receiver that pays the reward of a completed video with this ad code; "" for none.
  static std::string RewardReceiver(const std::string& adCode);

  // Test hook: returns once every load's read has ended and its answer is queued, so that the
  // frames a test steps afterwards count as they would with an instant read.
  static void WaitForReads();

  Script script;

 private:
  // The video cache, shared with the load on its way.
  struct Video {
    bool cached = false;
    bool loading = false;
  };

  // What a killed write left in the cloud folders, removed when the layer starts.
  static void RemoveUnfinishedWrites();
  Outcome Next(std::deque<Outcome>& outcomes);
  void Answer(const std::string& receiver, const std::string& text, int frames = 0);
  void SendLogin();
  void LoadVideo();

  std::string account_;
  bool loggedIn_ = false;
  int answerFrames_ = 45;
  size_t maxCloudBytes_ = defaultMaxCloudBytes;
  std::shared_ptr<Video> video_ = std::make_shared<Video>();
};

}  // namespace platform
