/*
 * Fills the three section lists from registry data and gives access to the shared instance, which
 * RegistryInstance holds.
 */
#include "core/registries/SectionDatabase.h"

#include "core/registries/RegistryInstance.h"
#include "core/registries/RegistryJson.h"

namespace core {

SectionDatabase* SectionDatabase::Instance() {
  return RegistryInstance<SectionDatabase>::Get();
}

void SectionDatabase::Register() {
  RegistryInstance<SectionDatabase>::Set(this);
}

bool SectionDatabase::ReadFrom(const nlohmann::ordered_json& data) {
  std::vector<std::string> notes;
  RegistryJson json(data, "sections", notes);
  json.StringArray("easySections", easySections);
  json.StringArray("mediumSections", mediumSections);
  json.StringArray("hardSections", hardSections);
  // False when any list was refused; the others are still filled, since each is read on its own.
  return ReportRegistryNotes(kDataResource, notes);
}

}  // namespace core
