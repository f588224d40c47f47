#pragma once
// The recorded voices on disk: one WAV file per voice slot in the data folder's "Voice" folder,
// named after the slot ("Jump001.wav"). The files are the truth; the save's recorded-voice list is
// brought in line with them. A file that cannot be played (cut short, a wrong header, absurd
// sizes) counts as no recording: it is named in one log line and left where it is. Main thread.
#include <filesystem>
#include <string>
#include <vector>

#include "core/ids/AudioTypes.h"

namespace audio {

class VoiceFiles {
 public:
  // The slots in declared order.
  static const std::vector<core::VoiceType>& AllTypes();
  // The data folder's "Voice" folder.
  static std::filesystem::path Folder();
  // "Jump001.wav".
  static std::string FileName(core::VoiceType type);
  static std::filesystem::path PathOf(core::VoiceType type);
  // At start, before any recording is saved: removes what a killed write left in the folder.
  static int RemoveUnfinishedWrites();
  // The slot's file exists and decodes as a clip; a damaged one is logged.
  static bool IsUsable(core::VoiceType type);
  // For each slot in declared order: a listed slot without a usable file leaves the list (every
  // occurrence), an unlisted slot with one is appended. The list is changed in place.
  static void Reconcile(std::vector<core::VoiceType>& list);
};

}  // namespace audio
