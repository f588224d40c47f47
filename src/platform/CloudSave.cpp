/*
 * Refuses each save and load before the call returns, handing a non-empty callback the same fixed
 * error.
 */
#include "platform/CloudSave.h"

namespace platform {

void EditorCloudSave::Save(const std::string&, const CloudSaveData&, SaveCallback result) {
  if (result) result(SaveResult{false, notSupported});
}

void EditorCloudSave::Load(const std::string&, LoadCallback result) {
  if (result) result(LoadResult{nullptr, notSupported});
}

}  // namespace platform
