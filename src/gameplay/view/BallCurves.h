#pragma once
// The hop curves of the ball: per move, the height (in tile heights, before the hop's
// multiplier) over the hop's fraction 0 ... 1, and the squash of the ball over the same
// fraction. Data: assets/ball/curves.json, {"entries": [{"action": "Step", "curve": {...}}, ...],
// "boingScaleCurve": {...}} with curves as AnimationCurve reads them. The first entry of an
// action wins.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/anim/AnimationCurve.h"
#include "gameplay/BallAction.h"

namespace gameplay {

class BallCurves : public engine::Component {
 public:
  static constexpr const char* kDataResource = "ball/curves";

  struct Entry {
    BallActionType action = BallActionType::Step;
    engine::AnimationCurve curve;
  };
  std::vector<Entry> entries;
  std::map<BallActionType, engine::AnimationCurve> curveDictionary;
  engine::AnimationCurve boingScaleCurve = engine::AnimationCurve::Constant(1);

  // Reads the packaged curves into entries and the squash curve; false (logged) when the data is
  // missing or unusable, which leaves what could be read.
  bool ReadFrom(const std::string& resource = kDataResource);
  const engine::AnimationCurve* GetCurve(BallActionType action) const;

 protected:
  void Awake() override;
};

}  // namespace gameplay
