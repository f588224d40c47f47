/*
 * Decides whether downloaded text may replace the player's progress by taking it through
 * decryption, parsing and a test for content. Each stage returns nothing on failure, so callers
 * need only test the result.
 */
#include "core/cloud/CloudSaveCheck.h"

#include <string>

#include "core/logging/Logger.h"
#include "core/save/FixKeyEncryptor.h"
#include "core/save/SaveSerializer.h"

namespace core {

// One section is enough: a save with only stats passes, an empty tree fails. A section added to
// SaveData has to be listed here too, or a save holding nothing else is refused.
bool CloudSaveCheck::YieldsASection(const SaveData& save) {
  return save.settings || save.qualitySettings || save.player || save.voiceMakerSettingsSave ||
         save.ownedMusicList || save.selectedMusic || save.stats || save.ownedCharacters ||
         save.purchasedPacks || save.progress || save.winLevelGiftDict || save.dailyChallenge ||
         save.expand || save.dailyChallengeRecords || save.tutorialProgress;
}

std::optional<SaveData> CloudSaveCheck::ReadSaveFileText(std::string_view fileText) {
  // Only the view moves past the three mark bytes; the caller's text is unchanged, and a shorter
  // text simply does not match.
  if (fileText.substr(0, 3) == "\xEF\xBB\xBF") fileText.remove_prefix(3);
  auto text = FixKeyEncryptor::Decrypt(fileText);
  if (!text) return std::nullopt;
  std::string error;
  auto save = SaveSerializer::Deserialize(*text, &error);
  if (!save) {
    Logger::LogWarning("The downloaded save does not parse: " + error);
    return std::nullopt;
  }
  if (!YieldsASection(*save)) {
    Logger::LogWarning("The downloaded text holds no section of a save");
    return std::nullopt;
  }
  return save;
}

}  // namespace core
