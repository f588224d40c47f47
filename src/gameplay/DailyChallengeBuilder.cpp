/*
 * Assembles a playable course by drawing section names with a seeded generator, reading each
 * section, and joining them all between a warm-up block and an end block. The two Build overloads
 * split the work: the first takes the lists from the scene's registry and passes a file reader,
 * the second does the drawing and joining. One generator serves the section draws first and the
 * coin shuffle last, so the number and order of its draws decide the course. A failure returns
 * null and leaves its reason in buildError.
 */
#include "gameplay/DailyChallengeBuilder.h"

#include <algorithm>

#include "core/logging/Logger.h"
#include "core/registries/SectionDatabase.h"
#include "core/util/ListShuffler.h"
#include "engine/SceneManager.h"

namespace gameplay {

using core::LevelData;
using core::Position;
using core::TileData;
using core::TileType;

namespace {
engine::Ref<DailyChallengeBuilder> g_instance;

// Row 0 is open and row 1 is the floor, and a single marker column sits at the outer side: column
// 0 for a start block, the last column for an end block. The other floor tiles are Basic.
std::shared_ptr<LevelData> Block(int32_t length, bool start) {
  auto block = std::make_shared<LevelData>();
  block->tiles.Resize(length, 2);
  for (int32_t c = 0; c < length; ++c) {
    block->tiles.Set(c, 0, std::make_shared<TileData>(TileType::Empty, Position(c, 0), true));
    TileType top = TileType::Basic;
    if (start && c == 0) top = TileType::Start;
    if (!start && c == length - 1) top = TileType::End;
    block->tiles.Set(c, 1, std::make_shared<TileData>(top, Position(c, 1), false));
  }
  return block;
}
}  // namespace

DailyChallengeBuilder::DailyChallengeBuilder() {
  g_instance = this;
}
DailyChallengeBuilder::~DailyChallengeBuilder() = default;

DailyChallengeBuilder* DailyChallengeBuilder::Instance() {
  if (!g_instance) g_instance = engine::SceneManager::FindObjectOfType<DailyChallengeBuilder>(true);
  return g_instance.get();
}

std::shared_ptr<LevelData> DailyChallengeBuilder::WarmUp(int32_t length) {
  return Block(length, true);
}
std::shared_ptr<LevelData> DailyChallengeBuilder::EndBlock(int32_t length) {
  return Block(length, false);
}

std::shared_ptr<LevelData> DailyChallengeBuilder::Join(
    const std::vector<std::shared_ptr<LevelData>>& pieces) {
  int32_t width = 0, height = 0;
  for (size_t i = 0; i < pieces.size(); ++i) {
    // Neighbours share a column, so pieces 5, 20 and 5 wide give 5 + 19 + 4 = 28. The max keeps a
    // piece without columns from making the width shrink.
    width += i == 0 ? pieces[i]->width() : std::max(pieces[i]->width() - 1, 0);
    height = std::max(height, pieces[i]->height());
  }
  auto result = std::make_shared<LevelData>();
  result->tiles.Resize(width, height);
  // This column counter runs on across the pieces, while `from` restarts in each piece.
  int32_t c = 0;
  for (size_t i = 0; i < pieces.size(); ++i) {
    LevelData& piece = *pieces[i];
    const bool keepEndTiles = i + 1 == pieces.size();
    for (int32_t from = i == 0 ? 0 : 1; from < piece.width(); ++from, ++c) {
      for (int32_t h = 0; h < height; ++h) {
        // The result is as high as the highest piece, so cells above a lower piece are filled with
        // Empty tiles, as are null cells.
        std::shared_ptr<TileData> cell = h < piece.height() ? piece.tiles.At(from, h) : nullptr;
        if (!cell) cell = std::make_shared<TileData>(TileType::Empty, Position(c, h), true);
        // The tile object is shared with the piece, so this changes the piece's own tile too. A
        // piece should not be used as a level of its own after joining.
        cell->position = Position(c, h);
        // An End tile in the middle would otherwise remain a finish ahead of the real one.
        if (!keepEndTiles && cell->type == TileType::End) cell->type = TileType::Basic;
        result->tiles.Set(c, h, std::move(cell));
      }
    }
  }
  return result;
}

void DailyChallengeBuilder::ReduceCoins(LevelData& course, int32_t wanted, core::SeededRandom& rng) {
  // Positions are collected column by column, which gives the shuffle a fixed starting order. They
  // are taken from the tiles themselves, so they must already be course positions, as Join leaves
  // them.
  std::vector<Position> coins;
  for (int32_t c = 0; c < course.width(); ++c)
    for (int32_t h = 0; h < course.height(); ++h)
      if (const TileData* t = course.tiles.Peek(c, h);
          t && t->pickupData && t->pickupData->type == core::PickupType::Coin)
        coins.push_back(t->position);
  const auto found = static_cast<int32_t>(coins.size());
  core::Logger::Log("Reducing " + std::to_string(found) + " coins to " + std::to_string(wanted));
  // With nothing to remove, the generator is left untouched.
  if (wanted >= found) return;
  core::ListShuffler::Shuffle(coins, rng);
  // With 30 coins found and 10 wanted, the first 20 of the shuffled list lose their pickup. A
  // negative `wanted` counts as 0 and removes them all.
  const int32_t remove = std::min(found, found - std::max(wanted, 0));
  for (int32_t i = 0; i < remove; ++i) course.tiles.At(coins[i].index, coins[i].height)->pickupData.reset();
}

std::shared_ptr<LevelData> DailyChallengeBuilder::Build(const DailyChallengeData& data) {
  Sections sections;
  if (auto* registry = core::SectionDatabase::Instance()) {
    sections.easy = registry->easySections;
    sections.medium = registry->mediumSections;
    sections.hard = registry->hardSections;
  } else {
    // The other overload, which sets buildError on its own failures, is not reached on this path.
    buildError = "there is no section registry in the scene";
    core::Logger::LogError("Daily challenge: " + buildError);
    return nullptr;
  }
  std::string readError;
  // The reader writes to a local by reference, which works because the other overload calls it
  // before returning and does not store it.
  auto course = Build(data, sections, [&readError](const std::string& name) {
    return LevelData::CreateFromSave(name, &readError);
  });
  if (!course && !readError.empty()) buildError += " (" + readError + ")";
  return course;
}

std::shared_ptr<LevelData> DailyChallengeBuilder::Build(
    const DailyChallengeData& data, const Sections& sections,
    const std::function<std::shared_ptr<LevelData>(const std::string&)>& readSection) {
  // Seeding anew on each call makes a repeated build draw the same numbers again.
  random.emplace(data.seed);
  buildError.clear();
  auto fail = [this](std::string why) -> std::shared_ptr<LevelData> {
    buildError = std::move(why);
    core::Logger::LogError("Daily challenge: " + buildError);
    return nullptr;
  };
  core::SeededRandom& rng = *random;
  std::vector<std::shared_ptr<LevelData>> pieces{WarmUp(5)};
  // `width` is the joined width so far and starts at the warm-up's 5 columns; `sum` counts just
  // the columns that sections add.
  int32_t width = pieces.front()->width(), sum = 0;
  while (sum < data.numberOfTiles) {
    const float r = static_cast<float>(rng.NextDouble());
    const float total = (data.easyWeight + data.mediumWeight) + data.hardWeight;
    // The weights become shares of 0 to 1. Weights 1, 2 and 1 give a = 0.25 and b = 0.75, so a
    // draw of 0.5 picks medium. If all weights are 0, the divisions give NaN, every comparison
    // fails, and the last branch falls back to easy.
    const float a = data.easyWeight / total;
    const float b = a + data.mediumWeight / total;
    const std::vector<std::string>* list = &sections.easy;
    if (0 <= r && r < a) {
      list = &sections.easy;
    } else if (a <= r && r < b) {
      list = &sections.medium;
    } else if (b <= r && r <= 1) {
      list = &sections.hard;
    } else {
      core::Logger::LogError("ASSERT: random value is out of bounds");
      list = &sections.easy;
    }
    if (list->empty()) {
      const char* which = list == &sections.easy ? "easy" : list == &sections.medium ? "medium" : "hard";
      return fail(std::string("the ") + which + " section list to draw from is empty (" +
                  core::SectionDatabase::kDataResource + ")");
    }
    const std::string& name = (*list)[static_cast<size_t>(rng.Next(0, static_cast<int32_t>(list->size())))];
    std::shared_ptr<LevelData> section = readSection(name);
    if (!section) return fail("section \"" + name + "\" cannot be read");
    // A section of one column would add nothing and the course would never reach its length.
    if (section->width() < 2 || section->height() < 1)
      return fail("section \"" + name + "\" is narrower than two columns");
    // With a first section 20 wide, this records 5 to 25 and the width grows to 24, so the next
    // section starts at 24.
    generatedSections.push_back({width, width + section->width(), name});
    width += section->width() - 1;
    // The last section is not cut to fit: at a sum of 110 with 120 asked, a section 20 wide brings
    // the sum to 129.
    sum += section->width() - 1;
    pieces.push_back(std::move(section));
  }
  // The end block adds 4 columns after the shared one, so a sum of 129 gives a course 138 wide.
  pieces.push_back(EndBlock(5));
  std::shared_ptr<LevelData> current = Join(pieces);
  ReduceCoins(*current, data.numberOfCoins, rng);
  core::Logger::Log("Daily challange built, number of segments: " + std::to_string(generatedSections.size()) +
                    ", number of tiles: " + std::to_string(sum));
  return current;
}

}  // namespace gameplay
