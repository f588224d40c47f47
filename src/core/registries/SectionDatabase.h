#pragma once
// The section levels of the daily-challenge builder: level resource names in three lists by
// difficulty. Its values are data (assets/registries/sections).
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/Component.h"

namespace core {

class SectionDatabase : public engine::Component {
 public:
  static constexpr const char* kTemplateName = "SectionDatabase";
  static constexpr const char* kDataResource = "registries/sections";

  std::vector<std::string> easySections;
  std::vector<std::string> mediumSections;
  std::vector<std::string> hardSections;

  static SectionDatabase* Instance();
  void Register();
  bool ReadFrom(const nlohmann::ordered_json& data);

 protected:
  void Awake() override { Register(); }
};

}  // namespace core
