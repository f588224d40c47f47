#pragma once
// A stage of a pack as scene changes hand it over: to the game scene under "stageData" and back
// to the menu under "levelToSelect". Lives in core because the menu's scene root reads it.
#include <cstdint>
#include <string>

namespace core {

struct StageData {
  std::string levelResource;     // the stage's level file
  int32_t levelPackNumber = -1;  // from 0; -1 = none
  int32_t levelNumber = -1;      // from 0 within the pack; -1 = none

  StageData() = default;
  explicit StageData(std::string resource) : levelResource(std::move(resource)) {}
  StageData(std::string resource, int32_t pack, int32_t number)
      : levelResource(std::move(resource)), levelPackNumber(pack), levelNumber(number) {}
  // "pack: {0} level: {1}, data: {2}"
  std::string ToString() const {
    return "pack: " + std::to_string(levelPackNumber) + " level: " + std::to_string(levelNumber) +
           ", data: " + levelResource;
  }
};

}  // namespace core
