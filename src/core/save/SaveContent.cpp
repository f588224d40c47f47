#include "core/save/SaveContent.h"

namespace core {
namespace {
SaveContent& CurrentRef() {
  static SaveContent content;
  return content;
}
}  // namespace

const SaveContent& SaveContent::Current() {
  return CurrentRef();
}
void SaveContent::SetCurrent(SaveContent content) {
  CurrentRef() = std::move(content);
}

}  // namespace core
