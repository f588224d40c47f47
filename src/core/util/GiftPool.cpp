/*
 * Draws a reward by weight: a number between 0 and the weight total picks a unit by its range, and
 * the grant runs that unit's action. The ranges have to be assigned after the last unit is added
 * and before a draw.
 */
#include "core/util/GiftPool.h"

#include "core/logging/Logger.h"
#include "engine/Random.h"

namespace MibbUtilities {
namespace {
constexpr std::string_view kTag = "GiftPool";
}

GiftUnit::GiftUnit(float w, std::function<void()> a) : action(std::move(a)), weight(w) {
  if (weight <= 0) core::PlatformLog::Error(kTag, "礼物权重必须为正数");
}

void GiftUnit::GetGift() const {
  if (action) action();
}

void GiftPool::AddGiftUnit(GiftUnit unit) {
  totalWeight += unit.weight;
  poolUnits.push_back(std::move(unit));
}

void GiftPool::AssignGfitUnitRange() {
  float s = 0;
  // Weights 1, 2 and 3 give the ranges 0 to 1, 1 to 3 and 3 to 6.
  for (auto& unit : poolUnits) {
    unit.range = {s, s + unit.weight};
    // Summed in the same order as totalWeight, so float rounding does not part the last end from
    // the total.
    s += unit.weight;
  }
}

int GiftPool::DoSelectGiftUnit() {
  return SelectFor(engine::Random::Range(0.0f, totalWeight));
}

int GiftPool::SelectFor(float r) {
  for (size_t i = 0; i < poolUnits.size(); ++i) {
    const auto& range = poolUnits[i].range;
    if (range.start <= r && r <= range.end) {
      selectedGiftUnit = static_cast<int>(i);
      return selectedGiftUnit;
    }
  }
  return -1;
}

void GiftPool::DoGainGiftUnit() {
  if (selectedGiftUnit < 0 || selectedGiftUnit >= static_cast<int>(poolUnits.size())) return;
  GetSelectedGift(poolUnits[static_cast<size_t>(selectedGiftUnit)]);
  core::PlatformLog::Info(kTag, "获取了礼物---------------");
}

void GiftPool::DoDrawLottery() {
  DoSelectGiftUnit();
  DoGainGiftUnit();
}

}  // namespace MibbUtilities
