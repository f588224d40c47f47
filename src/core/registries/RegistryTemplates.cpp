/*
 * Ties the generic registry creation to the concrete registry types: Register gives the engine a
 * factory per type, each factory calls Create, and Create calls Fill while the object is still
 * inactive.
 */
#include "core/registries/RegistryTemplates.h"

#include "core/registries/ConfigDatabase.h"
#include "core/registries/Database.h"
#include "core/registries/QualityManager.h"
#include "core/registries/RegistryJson.h"
#include "core/registries/SectionDatabase.h"
#include "engine/Templates.h"

namespace core {

template <class T>
bool RegistryTemplates::Fill(T& registry) {
  auto data = LoadRegistryData(T::kDataResource);
  // Without data ReadFrom is not called and the fields keep their defaults. Create ignores the
  // result, so the registry is activated either way.
  return data && registry.ReadFrom(*data);
}

// Fill's body is visible only in this source file, so Create links elsewhere only for the types
// instantiated here; a new registry needs its own line.
template bool RegistryTemplates::Fill<ConfigDatabase>(ConfigDatabase&);
template bool RegistryTemplates::Fill<Database>(Database&);
template bool RegistryTemplates::Fill<SectionDatabase>(SectionDatabase&);
template bool RegistryTemplates::Fill<QualityManager>(QualityManager&);

void RegistryTemplates::Register() {
  engine::Templates::Register(ConfigDatabase::kTemplateName, [](engine::GameObject* parent) {
    return Create<ConfigDatabase>(parent)->gameObject();
  });
  engine::Templates::Register(Database::kTemplateName, [](engine::GameObject* parent) {
    return Create<Database>(parent)->gameObject();
  });
  engine::Templates::Register(SectionDatabase::kTemplateName, [](engine::GameObject* parent) {
    return Create<SectionDatabase>(parent)->gameObject();
  });
  engine::Templates::Register(QualityManager::kTemplateName, [](engine::GameObject* parent) {
    return Create<QualityManager>(parent)->gameObject();
  });
}

}  // namespace core
