#include "engine/Templates.h"

#include <map>

#include "engine/EngineLog.h"

namespace engine {
namespace {
std::map<std::string, Templates::Factory>& Registry() {
  static std::map<std::string, Templates::Factory> registry;
  return registry;
}
}  // namespace

void Templates::Register(const std::string& name, Factory factory) {
  Registry()[name] = std::move(factory);
}
bool Templates::Has(const std::string& name) {
  return Registry().count(name) > 0;
}

GameObject* Templates::Instantiate(const std::string& name, GameObject* parent) {
  auto it = Registry().find(name);
  if (it == Registry().end()) {
    EngineLog::Error("no template named \"" + name + "\"");
    return nullptr;
  }
  return it->second(parent);
}

void Templates::Clear() {
  Registry().clear();
}

}  // namespace engine
