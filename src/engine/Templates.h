#pragma once
// Named factories that build an object tree (what a packaged template object is elsewhere).
// The app registers them at start-up; a folder that must create an object of a later folder
// instantiates it by name. A name without a factory is looked up as a layout (engine/Layouts.h),
// so templates written as data under assets/ui/ are instantiated the same way.
#include <functional>
#include <string>

namespace engine {

class GameObject;

class Templates {
 public:
  using Factory = std::function<GameObject*(GameObject* parent)>;
  static void Register(const std::string& name, Factory factory);
  static bool Has(const std::string& name);
  // The new object, or nullptr (logged) when no template has the name.
  static GameObject* Instantiate(const std::string& name, GameObject* parent = nullptr);
  static void Clear();
};

}  // namespace engine
