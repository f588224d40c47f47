#include "engine/render/Renderable.h"

#include <algorithm>

namespace engine {
namespace {
std::vector<Renderable*>& List() {
  static std::vector<Renderable*> list;
  return list;
}
bool g_holes = false;  // places left empty by renderables that went
}  // namespace

Renderable::Renderable() : index_(List().size()) {
  List().push_back(this);
}

Renderable::~Renderable() {
  // Its place is emptied, not erased: a course of thousands of tiles going one by one would move
  // the rest of the list each time. The list closes up when it is next read.
  auto& list = List();
  if (index_ < list.size() && list[index_] == this) {
    list[index_] = nullptr;
    g_holes = true;
  }
}

const std::vector<Renderable*>& Renderable::All() {
  auto& list = List();
  if (g_holes) {
    std::erase(list, nullptr);
    for (size_t i = 0; i < list.size(); ++i) list[i]->index_ = i;
    g_holes = false;
  }
  return list;
}

}  // namespace engine
