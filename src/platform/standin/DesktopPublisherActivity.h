#pragma once
// The publisher's layer on the desktop. Cloud storage is a folder per account under the app's
// data folder, "cloud/<account>/<file name>"; account and file names that are not plain
// (letters, digits, "-", "_", at most 64) are stored hex-encoded, so no name can leave that
// folder. The login and the account come from settings, read when the layer starts:
//   "Publisher.Login"         1 (default): the layer logs in by itself at start; 0: never
//   "Publisher.PlayerUid"     the account id the login reports (default "desktop")
//   "Publisher.AnswerFrames"  frames before each answer arrives (default 45, at least 1)
//   "Publisher.CloudMaxBytes" the largest cloud copy a load reads (default 8 MiB); a larger one
//                             is answered as a storage failure without being read
// The login arrives as LoginCallBack({"PlayerUid": id}), then CloudLoginKorvuCallBack, a few
// frames after start. Error codes: "-1001" not logged in, "-1002" no cloud file, "-1003" the
// storage failed (also: the copy cannot be read, or is larger than allowed; one line names it).
// A load reads the file on a thread of its own, as a device's layer does, and answers on the
// main thread; a read that takes longer than the delay answers when it is done. Tests script
// failures and delays through `script`. Called on the main thread.
#include <deque>
#include <filesystem>
#include <string>

#include "platform/standin/PublisherActivity.h"

namespace platform {

class DesktopPublisherActivity : public PublisherActivity {
 public:
  static constexpr int loginFrames = 30;  // after start, before the login arrives
  static constexpr const char* maxCloudBytesSetting = "Publisher.CloudMaxBytes";
  static constexpr int defaultMaxCloudBytes = 8 << 20;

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

  void doAndroidCloudSave(const std::string& fileName, const std::string& version,
                          const std::vector<std::uint8_t>& backdata) override;
  void doAndroidCloudLoad(const std::string& fileName) override;

  bool loggedIn() const { return loggedIn_; }
  const std::string& account() const { return account_; }
  // Where the account's cloud file of that name lies.
  std::filesystem::path CloudFile(const std::string& fileName) const;
  // A name as it is stored: itself when plain, else "x" and its bytes in hexadecimal.
  static std::string StoredName(const std::string& name);

  // Test hook: returns once every load's read has ended and its answer is queued, so that the
  // frames a test steps afterwards count as they would with an instant read.
  static void WaitForReads();

  Script script;

 private:
  Outcome Next(std::deque<Outcome>& outcomes);
  void Answer(const std::string& receiver, const std::string& text, const Outcome& outcome);

  std::string account_;
  bool loggedIn_ = false;
  int answerFrames_ = 45;
  size_t maxCloudBytes_ = defaultMaxCloudBytes;
};

}  // namespace platform
