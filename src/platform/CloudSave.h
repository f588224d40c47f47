#pragma once
// A cloud-save provider: the service the plugin manager hands out for keeping the save in a cloud
// store. Answers come through the callbacks, on the main thread, at once or later; a provider
// calls each callback it is given exactly once. Only the authoring-tool provider exists in this
// edition (EditorCloudSave), so a device has no provider at all.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

// One stored copy: its bytes and what describes it.
struct CloudSaveData {
  std::optional<std::vector<std::uint8_t>> data;  // none: nothing stored
  std::string id;
  std::string name;
  std::string description;
  double lastModifiedTimestamp = 0;  // 100-nanosecond ticks since 1 January of year 1

  bool IsEmpty() const { return !data.has_value(); }
};

class CloudSave {
 public:
  struct LoadResult {
    std::shared_ptr<CloudSaveData> data;  // none when nothing was loaded
    std::string error;
    bool Success() const { return data != nullptr; }
  };
  struct SaveResult {
    bool success = false;
    std::string error;
  };
  using LoadCallback = std::function<void(const LoadResult&)>;
  using SaveCallback = std::function<void(const SaveResult&)>;

  virtual ~CloudSave() = default;
  virtual void Initialize() {}
  virtual bool IsSaveUiSupported() = 0;
  virtual void ShowSaveUi() = 0;
  virtual bool IsCloudSaveSupported() = 0;
  virtual void Save(const std::string& id, const CloudSaveData& data, SaveCallback result) = 0;
  virtual void Load(const std::string& id, LoadCallback result) = 0;
};

// The authoring tool's provider: it supports nothing and says so.
class EditorCloudSave : public CloudSave {
 public:
  static constexpr const char* notSupported = "Platform not supported.";

  bool IsSaveUiSupported() override { return false; }
  void ShowSaveUi() override {}
  bool IsCloudSaveSupported() override { return false; }
  void Save(const std::string& id, const CloudSaveData& data, SaveCallback result) override;
  void Load(const std::string& id, LoadCallback result) override;
};

}  // namespace platform
