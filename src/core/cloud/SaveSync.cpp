/*
 * Brings the local save and the provider's copy into line by keeping the fresher one. Run loads
 * the cloud copy, Compare weighs the two, and then either the store takes the cloud's tree or
 * Upload sends the local one. The steps are chained through provider callbacks, and each path ends
 * by passing success or failure to the caller's function.
 */
#include "core/cloud/SaveSync.h"

#include <memory>
#include <string>

#include "core/cloud/CloudSaveCheck.h"
#include "core/logging/Logger.h"
#include "core/save/SaveDatabase.h"
#include "core/save/SaveDateTime.h"
#include "core/save/SaveHelper.h"
#include "engine/Ref.h"
#include "platform/PluginManager.h"

namespace core {
namespace {
using Provider = std::shared_ptr<platform::CloudSave>;
using Result = std::function<void(bool)>;

const char* TrueFalse(bool value) {
  return value ? "True" : "False";
}

// The caller may pass no function, and calling an empty std::function would throw.
void Answer(const Result& result, bool success) {
  if (result) result(success);
}

void Upload(SaveDatabase& store, const Provider& provider, Result syncResult) {
  auto bytes = store.ExportToByteArray(store.GetSaveData());
  if (!bytes) {
    Answer(syncResult, false);
    return;
  }
  platform::CloudSaveData data;
  // The same key that Run loads, so the next sync finds this upload.
  data.id = "save";
  data.name = "Save Data";
  data.description = "Save Data";
  data.lastModifiedTimestamp = static_cast<double>(SaveDateTime::Now().LocalWallTicks());
  data.data = std::move(*bytes);
  Logger::Log("CloudSave.Save");
  // Captures the result function but not the store, which may be gone before the answer comes.
  provider->Save("save", data, [syncResult](const platform::CloudSave::SaveResult& saved) {
    Logger::Log(std::string("CloudSave Saveresult: ") + TrueFalse(saved.success) + " " + saved.error);
    Answer(syncResult, saved.success);
  });
}

void Compare(SaveDatabase& store, const Provider& provider, const platform::CloudSaveData& cloud,
             Result syncResult) {
  std::optional<SaveData> cloudTree;
  if (!cloud.IsEmpty()) cloudTree = store.ImportFromByteArray(*cloud.data);
  // A tree without any section is dropped here, so it counts like a copy that could not be read.
  if (cloudTree && !CloudSaveCheck::YieldsASection(*cloudTree)) cloudTree.reset();
  if (!cloudTree) Logger::LogWarning("The cloud copy does not read as a save; it is never adopted");

  Logger::Log("--- Determining cloud save freshness ---");
  const std::int32_t cloudFreshness = cloudTree ? SaveHelper::GetSaveFreshness(*cloudTree) : 0;
  Logger::Log("Cloud save freshness: " + std::to_string(cloudFreshness));
  Logger::Log("--- Determining local save freshness ---");
  const std::int32_t localFreshness = SaveHelper::GetSaveFreshness(store.GetSaveData());
  Logger::Log("Local save Freshness: " + std::to_string(localFreshness));
  // Only a strictly fresher cloud copy wins: local 5 against cloud 7 adopts the cloud's, while 5
  // against 5 uploads. The test of cloudTree also guards the dereference below, as the 0 standing
  // in for an unreadable copy could still exceed a negative local value.
  const bool cloudWins = cloudTree && localFreshness < cloudFreshness;
  Logger::Log(std::string("Cloud overwrites local: ") + TrueFalse(cloudWins));

  if (cloudWins) {
    Logger::Log("Cloud it is.");
    store.Save(*cloudTree);
    Answer(syncResult, true);
    return;
  }
  Upload(store, provider, std::move(syncResult));
}
}  // namespace

void SaveSync::Run(SaveDatabase& store, std::function<void(bool)> syncResult) {
  Logger::Log("Syncronize Start");
  Logger::Log("CloudSave.Load;");
  Provider provider = platform::PluginManager::Instance()->CloudSave();
  if (!provider) {
    Answer(syncResult, false);
    return;
  }
  // The scene, and its store, may be gone by the time the provider answers.
  engine::Ref<SaveDatabase> kept(&store);
  // Holding the provider in the callback keeps it alive for the upload that may follow.
  provider->Load("save", [kept, provider, syncResult](const platform::CloudSave::LoadResult& loaded) {
    Logger::Log(std::string("CloudSave loadresult: ") + TrueFalse(loaded.Success()) + " " + loaded.error);
    SaveDatabase* live = kept.get();
    // A failed load ends the sync without an upload, so a cloud copy that could not be compared is
    // not overwritten.
    if (!loaded.Success() || !live) {
      Answer(syncResult, false);
      return;
    }
    Compare(*live, provider, *loaded.data, syncResult);
  });
}

}  // namespace core
