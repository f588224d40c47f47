/*
 * Creates object trees by name from a process-wide map of factories and turns to layouts when the
 * map has no entry, so a factory hides a layout of the same name.
 */
#include "engine/Templates.h"

#include <map>

#include "engine/EngineLog.h"
#include "engine/Layouts.h"

namespace engine {
namespace {
std::map<std::string, Templates::Factory>& Registry() {
  // Built on first use, so a registration made during static initialisation finds it ready.
  static std::map<std::string, Templates::Factory> registry;
  return registry;
}
}  // namespace

void Templates::Register(const std::string& name, Factory factory) {
  Registry()[name] = std::move(factory);
}
bool Templates::Has(const std::string& name) {
  return Registry().count(name) > 0 || Layouts::Exists(name);
}

GameObject* Templates::Instantiate(const std::string& name, GameObject* parent) {
  auto it = Registry().find(name);
  if (it != Registry().end()) return it->second(parent);
  if (Layouts::Exists(name)) return Layouts::Instantiate(name, parent);
  EngineLog::Error("no template named \"" + name + "\"");
  return nullptr;
}

void Templates::Clear() {
  Registry().clear();
}

}  // namespace engine
