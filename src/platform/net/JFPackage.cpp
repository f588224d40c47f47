/*
 * Walks the bytes by index, testing each length against what is left before copying.
 */
#include "platform/net/JFPackage.h"

namespace JFPackage {

std::vector<WorldPackage> SplitPackages(const std::vector<uint8_t>& bytes) {
  constexpr size_t kHeader = 8;
  std::vector<WorldPackage> records;
  size_t index = 0;
  while (index + kHeader <= bytes.size()) {
    // Signed: at index 0, 05 00 gives 5 and the next header starts at 13; FF FF gives -1 and ends
    // the walk.
    const auto length = static_cast<int16_t>(bytes[index] | bytes[index + 1] << 8);
    if (length <= 0) break;
    const size_t start = index + kHeader, end = start + static_cast<size_t>(length);
    if (end > bytes.size()) break;
    records.push_back({std::string(bytes.begin() + static_cast<std::ptrdiff_t>(start),
                                   bytes.begin() + static_cast<std::ptrdiff_t>(end))});
    index = end;
  }
  return records;
}

}  // namespace JFPackage
