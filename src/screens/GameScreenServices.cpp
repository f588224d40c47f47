#include "screens/GameScreenServices.h"

#include "gameplay/RunServices.h"

namespace screens {

void GameScreenServices::Tracking(const std::string& title, const std::string& key) {
  if (auto tracking = gameplay::RunServices::tracking) tracking->TriggerManDian(title, key, "无");
}

}  // namespace screens
