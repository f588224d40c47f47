#pragma once
// A cloud-save provider whose answers wait until the test gives them, so a test can look at
// what happens while a sync is in flight. It keeps what it was asked to store.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/CloudSave.h"

namespace testsupport {

class HeldCloudSave : public platform::CloudSave {
 public:
  bool IsSaveUiSupported() override { return false; }
  void ShowSaveUi() override {}
  bool IsCloudSaveSupported() override { return true; }
  void Save(const std::string& id, const platform::CloudSaveData& data, SaveCallback result) override {
    savedId = id;
    saved = data;
    pendingSave = std::move(result);
  }
  void Load(const std::string& id, LoadCallback result) override {
    loadedId = id;
    pendingLoad = std::move(result);
  }

  // Answers the pending download with these bytes (none: nothing stored, with an error).
  void AnswerLoad(std::optional<std::vector<std::uint8_t>> bytes, const std::string& error = "") {
    auto answer = std::exchange(pendingLoad, nullptr);
    LoadResult result;
    if (bytes) {
      result.data = std::make_shared<platform::CloudSaveData>();
      result.data->data = std::move(bytes);
    }
    result.error = error;
    answer(result);
  }
  void AnswerSave(bool success, const std::string& error = "") {
    auto answer = std::exchange(pendingSave, nullptr);
    answer(SaveResult{success, error});
  }
  static std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

  LoadCallback pendingLoad;
  SaveCallback pendingSave;
  std::string loadedId, savedId;
  std::optional<platform::CloudSaveData> saved;
};

}  // namespace testsupport
