#pragma once
// One pack of stages: a label and the level resource names of its stages in stage order. A
// stage is addressed by (index of its pack in Database::levelPacks, index in levelResources).
#include <string>
#include <vector>

namespace core {

struct LevelPack {
  std::string packName;
  std::vector<std::string> levelResources;
};

}  // namespace core
