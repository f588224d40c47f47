/*
 * Loads the hop curves from JSON and serves them by move. ReadFrom fills the entries list, Awake
 * copies that list into the dictionary, and GetCurve looks only in the dictionary, so entries have
 * to be in place before Awake runs.
 */
#include "gameplay/view/BallCurves.h"

#include "core/logging/Logger.h"
#include "engine/Resources.h"

namespace gameplay {
namespace {
// Tries each value from 0 to FallDown, so it relies on the enum being contiguous with FallDown
// last. Names must match exactly.
std::optional<BallActionType> ActionFromName(const std::string& name) {
  for (int32_t v = 0; v <= static_cast<int32_t>(BallActionType::FallDown); ++v)
    if (BallActionTypeName(static_cast<BallActionType>(v)) == name) return static_cast<BallActionType>(v);
  return std::nullopt;
}
}  // namespace

bool BallCurves::ReadFrom(const std::string& resource) {
  const auto json = engine::Resources::LoadJson(resource);
  if (!json || !json->is_object()) {
    core::Logger::LogError("The ball's curves " + resource + " are missing or not an object");
    return false;
  }
  bool ok = true;
  if (json->contains("entries") && (*json)["entries"].is_array()) {
    for (const auto& e : (*json)["entries"]) {
      const auto action = e.is_object() && e.contains("action") && e["action"].is_string()
                              ? ActionFromName(e["action"].get<std::string>())
                              : std::nullopt;
      std::string error;
      auto curve =
          action && e.contains("curve") ? engine::AnimationCurve::FromJson(e["curve"], &error) : std::nullopt;
      // A bad entry is logged and skipped; the others are still read, though the result becomes
      // false.
      if (!action || !curve) {
        core::Logger::LogError("The ball's curves: an entry is not usable " + error);
        ok = false;
        continue;
      }
      entries.push_back({*action, *curve});
    }
  } else {
    core::Logger::LogError("The ball's curves have no entries");
    ok = false;
  }
  // A missing squash curve is no failure: the present one stays, by default a constant 1.
  if (json->contains("boingScaleCurve")) {
    if (auto curve = engine::AnimationCurve::FromJson((*json)["boingScaleCurve"]))
      boingScaleCurve = *curve;
    else
      ok = false;
  }
  return ok;
}

void BallCurves::Awake() {
  for (const auto& e : entries) curveDictionary.try_emplace(e.action, e.curve);
}

// Null means the move has no curve. The pointer refers into the dictionary and belongs to it.
const engine::AnimationCurve* BallCurves::GetCurve(BallActionType action) const {
  auto it = curveDictionary.find(action);
  return it == curveDictionary.end() ? nullptr : &it->second;
}

}  // namespace gameplay
