// The decrypted save text: whatever a file holds must read without harm, and a text that reads
// must write a text that reads back to the same text.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/save/SaveSerializer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  auto save = core::SaveSerializer::Deserialize(text);
  if (!save) return 0;
  const std::string once = core::SaveSerializer::Serialize(*save);
  auto again = core::SaveSerializer::Deserialize(once);
  if (!again) {
    std::fprintf(stderr, "a written save text does not read back:\n%s\n", once.c_str());
    std::abort();
  }
  const std::string twice = core::SaveSerializer::Serialize(*again);
  if (twice != once) {
    std::fprintf(stderr, "the save text changed on a second round:\n%s\n%s\n", once.c_str(), twice.c_str());
    std::abort();
  }
  return 0;
}
