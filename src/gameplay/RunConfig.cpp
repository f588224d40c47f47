/*
 * Answers each tuning question from the scene's registry, looked up anew on every call, or from a
 * built-in default when the scene has none.
 */
#include "gameplay/RunConfig.h"

#include "core/registries/ConfigDatabase.h"

namespace gameplay {
namespace {
// Level, Tutorial and Points return references, so their defaults need static storage: a local
// default would be gone once the method returned.
const core::LevelConfig kLevel{};
const core::TutorialConfig kTutorial{};
const core::PointConfig kPoints{};
}  // namespace

const core::LevelConfig& RunConfig::Level() {
  auto* c = core::ConfigDatabase::Instance();
  return c ? c->levelConfig : kLevel;
}
float RunConfig::JumpTreshold() {
  auto* c = core::ConfigDatabase::Instance();
  return c ? c->jumpTreshold : 0.33f;
}
int32_t RunConfig::StagesInPack() {
  auto* c = core::ConfigDatabase::Instance();
  return c ? c->stagesInPack : 9;
}
const core::TutorialConfig& RunConfig::Tutorial() {
  auto* c = core::ConfigDatabase::Instance();
  return c ? c->tutorialConfig : kTutorial;
}
const core::PointConfig& RunConfig::Points() {
  auto* c = core::ConfigDatabase::Instance();
  return c ? c->pointsConfig : kPoints;
}
int32_t RunConfig::TilesInOneLane() {
  const int32_t n = Level().tilesInOneLane;
  return n > 0 ? n : 1;
}

}  // namespace gameplay
