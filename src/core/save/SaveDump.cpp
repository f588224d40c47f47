/*
 * Reads a save file, decrypts it and lets the serializer parse it before a single byte is printed,
 * so the output stream gets either one complete text or nothing. The main file is tried first and
 * the backup second, both through the same steps.
 */
#include "core/save/SaveDump.h"

#include <ostream>
#include <string>

#include "core/save/FixKeyEncryptor.h"
#include "core/save/SaveDatabase.h"
#include "core/save/SaveSerializer.h"
#include "engine/AtomicFile.h"
#include "platform/standin/AndroidStorage.h"

namespace core {
namespace {
// The decrypted text of one save file, or why there is none.
bool Dump(const std::filesystem::path& path, std::string& text, std::string& why) {
  std::string reason;
  auto raw = engine::AtomicFile::Read(path, &reason);
  if (!raw) {
    why = path.string() + ": cannot be read (" + reason + ")";
    return false;
  }
  std::string_view content(*raw);
  // The view skips a UTF-8 byte order mark so that the cipher gets only the content. A file
  // shorter than three bytes simply fails the comparison.
  if (content.substr(0, 3) == "\xEF\xBB\xBF") content.remove_prefix(3);
  auto plain = FixKeyEncryptor::Decrypt(content);
  if (!plain) {
    why = path.string() + ": does not decrypt";
    return false;
  }
  std::string error;
  // The parsed result is dropped; the call only tests that the text is a loadable save.
  if (!SaveSerializer::Deserialize(*plain, &error)) {
    why = path.string() + ": " + error;
    return false;
  }
  // What gets printed is the decrypted text itself, not a rewritten copy, so its formatting and
  // member order stay as stored.
  text = std::move(*plain);
  return true;
}
}  // namespace

int SaveDump(std::ostream& out, std::ostream& err) {
  if (!FixKeyEncryptor::IsReady()) {
    err << "save-dump: the save cipher is not configured\n";
    return 1;
  }
  const auto folder = platform::AndroidStorage::GetInternalStoragePath();
  std::string text, why;
  if (Dump(folder / SaveDatabase::saveFileName, text, why)) {
    out << text << '\n';
    return 0;
  }
  // The main file's failure is reported even when the backup then succeeds and the command returns
  // 0.
  err << "save-dump: " << why << '\n';
  std::string backupWhy;
  if (Dump(folder / SaveDatabase::backupFileName, text, backupWhy)) {
    err << "save-dump: printing the backup\n";
    out << text << '\n';
    return 0;
  }
  err << "save-dump: " << backupWhy << '\n';
  return 1;
}

}  // namespace core
