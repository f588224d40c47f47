#pragma once
// Shared helpers of the level tests: switches turned on in a private asset root (so the real
// switch files are never written), and a small grid builder.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/levels/LevelData.h"
#include "core/logging/DebugMode.h"
#include "engine/AppPaths.h"
#include "engine/Resources.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace leveltest {

// While alive: a writable asset root searched first, logging on (debug as asked).
class Switches {
 public:
  explicit Switches(bool debug = false) : saved_(engine::AppPaths::AssetRoots()) {
    auto roots = saved_;
    roots.insert(roots.begin(), folder_.path());
    engine::AppPaths::SetAssetRoots(roots);
    Ulvat::DebugMode::SetIsLog(true);
    Ulvat::DebugMode::SetIsDebug(debug);
  }
  ~Switches() {
    engine::AppPaths::SetAssetRoots(saved_);
    engine::Resources::ClearCache();
    Ulvat::DebugMode::IsLog();
    Ulvat::DebugMode::IsDebug();
  }
  const std::filesystem::path& root() const { return folder_.path(); }

 private:
  testsupport::TempFolder folder_;
  std::vector<std::filesystem::path> saved_;
};

// Rows given top row first, one character per cell: '.' Empty, '#' Basic, 'S' Start, 'E' End,
// '^' Spike, 'v' CeilingSpike, 's' Spring, 't' SpringTarget, '<' MovingFromRight,
// '>' MovingFromLeft, 'g' Grow1, 'k' Shrink1, 'G' Grow2, 'K' Shrink2, 'x' GlassBreak,
// 'o' GlassSafe, 'c' Checkpoint, 'u' TubeEntrance, '=' Tube.
inline int32_t Code(char ch) {
  using T = core::TileType;
  switch (ch) {
    case '.':
      return int32_t(T::Empty);
    case '#':
      return int32_t(T::Basic);
    case 'S':
      return int32_t(T::Start);
    case 'E':
      return int32_t(T::End);
    case '^':
      return int32_t(T::Spike);
    case 'v':
      return int32_t(T::CeilingSpike);
    case 's':
      return int32_t(T::Spring);
    case 't':
      return int32_t(T::SpringTarget);
    case '<':
      return int32_t(T::MovingFromRight);
    case '>':
      return int32_t(T::MovingFromLeft);
    case 'g':
      return int32_t(T::Grow1);
    case 'k':
      return int32_t(T::Shrink1);
    case 'G':
      return int32_t(T::Grow2);
    case 'K':
      return int32_t(T::Shrink2);
    case 'x':
      return int32_t(T::GlassBreak);
    case 'o':
      return int32_t(T::GlassSafe);
    case 'c':
      return int32_t(T::Checkpoint);
    case 'u':
      return int32_t(T::TubeEntrance);
    case '=':
      return int32_t(T::Tube);
  }
  ADD_FAILURE() << "unknown cell '" << ch << "'";
  return 0;
}

inline std::shared_ptr<core::LevelData> Grid(const std::vector<std::string>& rowsTopFirst) {
  std::vector<std::vector<int32_t>> codes;
  for (const auto& row : rowsTopFirst) {
    std::vector<int32_t> line;
    for (char ch : row) line.push_back(Code(ch));
    codes.push_back(line);
  }
  return core::LevelData::CreateFromArray(codes);
}

}  // namespace leveltest
