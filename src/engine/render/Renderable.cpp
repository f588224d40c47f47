#include "engine/render/Renderable.h"

#include <algorithm>

namespace engine {
namespace {
std::vector<Renderable*>& List() {
  static std::vector<Renderable*> list;
  return list;
}
}  // namespace

Renderable::Renderable() {
  List().push_back(this);
}

Renderable::~Renderable() {
  auto& list = List();
  // Objects go mostly in the reverse order of their making: search from the back.
  auto it = std::find(list.rbegin(), list.rend(), this);
  if (it != list.rend()) list.erase(std::next(it).base());
}

const std::vector<Renderable*>& Renderable::All() {
  return List();
}

}  // namespace engine
