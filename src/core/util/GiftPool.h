#pragma once
// A weighted lottery of reward callbacks. Each unit owns a closed range of draws, the ranges laid
// end to end in the order the units were added, so neighbours share their boundary; a draw r from
// [0, totalWeight], both ends included, goes to the first unit whose range holds it (a draw on a
// shared boundary goes to the earlier unit). Drawing and granting are two steps: the pool keeps
// the last unit drawn, and a grant hands out that unit's reward. Main thread.
#include <functional>
#include <vector>

namespace MibbUtilities {

class GiftUnit {
 public:
  struct Range {
    float start = 0, end = 0;
  };

  std::function<void()> action;  // the reward; empty: the unit grants nothing
  float weight = 0;              // relative chance; a unit made with a weight <= 0 says so and keeps it
  Range range;                   // (0, 0) until the pool assigns it

  GiftUnit(float weight, std::function<void()> action);
  void GetGift() const;
};

class GiftPool {
 public:
  std::vector<GiftUnit> poolUnits;
  float totalWeight = 0;      // the weights summed in the order the units were added
  int selectedGiftUnit = -1;  // the unit of the last draw that found one; a grant keeps it

  void AddGiftUnit(GiftUnit unit);
  // Lays the ranges out; after the last unit is added, before the first draw.
  void AssignGfitUnitRange();
  // A draw from the engine's generator: the unit's index, or -1 when no unit holds the draw.
  int DoSelectGiftUnit();
  // The same for a draw the caller made.
  int SelectFor(float r);
  // Grants the unit of the last successful draw; nothing before one.
  void DoGainGiftUnit();
  void DoDrawLottery();
  static void GetSelectedGift(const GiftUnit& unit) { unit.GetGift(); }
};

}  // namespace MibbUtilities
