#pragma once
// Builds the day's course from short section levels: a fixed warm-up, sections drawn by weight
// from the easy, medium and hard lists of the section registry with the day's seeded generator,
// a fixed end block, and a seeded choice of which coins stay. The same data always gives the
// same course, for every player.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/levels/LevelData.h"
#include "core/util/SeededRandom.h"
#include "engine/Component.h"
#include "gameplay/RunRecords.h"

namespace gameplay {

class DailyChallengeBuilder : public engine::Component {
 public:
  struct GeneratedSection {
    int32_t fromIndex = 0;  // the course width before the section was joined
    int32_t toIndex = 0;    // that width plus the section's own width
    std::string name;       // the section's level resource
  };
  struct Sections {
    std::vector<std::string> easy, medium, hard;
  };

  DailyChallengeBuilder();
  ~DailyChallengeBuilder() override;
  static DailyChallengeBuilder* Instance();

  std::vector<GeneratedSection> generatedSections;
  std::optional<core::SeededRandom> random;
  // Why the last Build gave no course; empty after one that gave a course.
  std::string buildError;

  // The course for the data, not prepared; nothing (logged) when a section cannot be read or
  // the section lists cannot give one. Sections come from the scene's section registry.
  std::shared_ptr<core::LevelData> Build(const DailyChallengeData& data);
  // The same over given lists and a given section reader (a missing section reads as none).
  std::shared_ptr<core::LevelData> Build(
      const DailyChallengeData& data, const Sections& sections,
      const std::function<std::shared_ptr<core::LevelData>(const std::string&)>& readSection);

  // A block of `length` columns and two rows: open air below, solid tiles above, a Start at the
  // left of the warm-up or an End at the right of the end block.
  static std::shared_ptr<core::LevelData> WarmUp(int32_t length);
  static std::shared_ptr<core::LevelData> EndBlock(int32_t length);
  // The pieces one after another, each but the first without its first column, in one pass (a
  // course of many sections is not copied again for each); cells are taken over, and the End
  // tiles of all but the last piece become Basic.
  static std::shared_ptr<core::LevelData> Join(const std::vector<std::shared_ptr<core::LevelData>>& pieces);
  // Leaves `wanted` coins on the course, chosen with the generator.
  static void ReduceCoins(core::LevelData& course, int32_t wanted, core::SeededRandom& random);
};

}  // namespace gameplay
