/*
 * Maps each voice slot to a WAV file and checks which of those files can really be played.
 * Reconcile runs that check over the slots and edits the caller's list to match, so the list
 * follows the disk and never the reverse.
 */
#include "audio/VoiceFiles.h"

#include <algorithm>

#include "core/logging/Logger.h"
#include "engine/AppPaths.h"
#include "engine/AtomicFile.h"
#include "engine/audio/AudioClip.h"

namespace audio {

using core::VoiceType;

const std::vector<VoiceType>& VoiceFiles::AllTypes() {
  static const std::vector<VoiceType> types = {VoiceType::BallKilled, VoiceType::BallBorn,
                                               VoiceType::Jump001,    VoiceType::Jump002,
                                               VoiceType::Jump003,    VoiceType::Jump004};
  return types;
}

std::filesystem::path VoiceFiles::Folder() {
  return engine::AppPaths::DataFolder() / "Voice";
}

std::string VoiceFiles::FileName(VoiceType type) {
  return std::string(core::EnumName(type).value_or("")) + ".wav";
}

std::filesystem::path VoiceFiles::PathOf(VoiceType type) {
  return Folder() / FileName(type);
}

bool VoiceFiles::IsUsable(VoiceType type) {
  const auto path = PathOf(type);
  std::error_code ec;
  // A missing file is an ordinary empty slot and is not logged. The error code overload keeps a
  // file system error from throwing; it counts as missing too.
  if (!std::filesystem::is_regular_file(path, ec)) return false;
  std::string why;
  // The file is decoded in full and the clip thrown away, so a check costs as much as a load.
  if (engine::AudioClip::LoadFile(path, &why)) return true;
  core::Logger::LogError("Voice file not used (" + path.string() + "): " + why);
  return false;
}

void VoiceFiles::Reconcile(std::vector<VoiceType>& list) {
  for (VoiceType type : AllTypes()) {
    const bool listed = std::find(list.begin(), list.end(), type) != list.end();
    const bool usable = IsUsable(type);
    // With Jump001 listed but its file gone, and Jump003 on disk but unlisted, the list loses the
    // first and gains the second at its end. Entries that already agree keep their place.
    if (listed && !usable) list.erase(std::remove(list.begin(), list.end(), type), list.end());
    if (!listed && usable) list.push_back(type);
  }
}

int VoiceFiles::RemoveUnfinishedWrites() {
  return engine::AtomicFile::RemoveStaleTemporariesIn(Folder());
}

}  // namespace audio
