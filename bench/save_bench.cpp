// Costs of the save: the main thread's share of one save request (freshness count and deep
// copy), and one writer round (serialise, encrypt, write the main file and the backup), for a
// save with 27 played stages and 70 owned characters; and the first-generation import of a
// record whose lists run to 100,000 entries, against packs of 27 stages.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "core/save/FixKeyEncryptor.h"
#include "core/save/SaveContent.h"
#include "core/save/SaveConverter.h"
#include "core/save/SaveDatabase.h"
#include "core/save/SaveSerializer.h"
#include "engine/AppPaths.h"
#include "engine/EngineLog.h"
#include "engine/Settings.h"

namespace {

// A private data folder and a played-through save, for the life of one benchmark.
class PlayedSave {
 public:
  PlayedSave() {
    engine::EngineLog::SetEchoToStderr(false);
    folder_ = std::filesystem::temp_directory_path() / ("brelloq-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder_);
    engine::AppPaths::SetDataFolder(folder_);
    core::SaveContent facts;
    for (int pack = 0; pack < 3; ++pack) facts.levelPacks.emplace_back(9, "level");
    core::SaveContent::SetCurrent(facts);
    store_.emplace(core::SaveDatabase::Options{std::chrono::hours(1)});
    core::SaveData& save = store_->GetSaveData();
    for (int pack = 0; pack < 3; ++pack) {
      for (int level = 0; level < 9; ++level) {
        auto& p = save.GetProgressForLevel(pack, level);
        p.finished = true;
        p.tries = 3 + level;
        p.pointsCollected = 40;
        p.percent = p.bestPercent = 1.0f;
        for (int coin = 0; coin < 12; ++coin) p.pickedUpCoins.Add({coin * 9, coin % 3});
        p.recordsPerLane.Set(0, {120, 2});
      }
    }
    auto& owned = save.OwnedCharacters();
    owned.clear();
    for (int id = 0; id < 70; ++id) owned.push_back({static_cast<core::CharacterId>(id)});
  }
  ~PlayedSave() {
    store_.reset();
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }
  core::SaveDatabase& store() { return *store_; }
  core::SaveData& save() { return store_->GetSaveData(); }

 private:
  std::filesystem::path folder_;
  std::optional<core::SaveDatabase> store_;
};

void BM_SaveRequest(benchmark::State& state) {
  PlayedSave played;
  for (auto _ : state) played.store().Save(played.save());
  state.SetLabel("freshness + deep copy, 27 stages, 70 characters");
}
BENCHMARK(BM_SaveRequest)->Unit(benchmark::kMicrosecond);

void BM_SerializeAndEncrypt(benchmark::State& state) {
  PlayedSave played;
  for (auto _ : state) {
    auto encrypted = core::FixKeyEncryptor::Encrypt(core::SaveSerializer::Serialize(played.save()));
    benchmark::DoNotOptimize(encrypted);
  }
}
BENCHMARK(BM_SerializeAndEncrypt)->Unit(benchmark::kMicrosecond);

void BM_WriterRound(benchmark::State& state) {
  PlayedSave played;
  for (auto _ : state) {
    state.PauseTiming();
    played.store().Save(played.save());
    state.ResumeTiming();
    played.store().Flush();  // serialise, encrypt, write and flush both files
  }
}
BENCHMARK(BM_WriterRound)->Unit(benchmark::kMicrosecond);

void BM_LegacyImportOfLongLists(benchmark::State& state) {
  PlayedSave played;
  const int entries = static_cast<int>(state.range(0));
  auto list = [entries](const char* item) {
    std::string text = "[";
    for (int i = 0; i < entries; ++i) text += std::string(i ? "," : "") + "\\\"" + item + "\\\"";
    return text + "]";
  };
  const std::string record = "{\"HS2\":\"" + list("50") + "\",\"HT2\":\"" + list("2") + "\",\"HR2\":\"" +
                             list("3") + "\",\"CHARS\":\"" + list("25") + "\"}";
  size_t bytes = 0;
  for (auto _ : state) {
    engine::Settings::SetString(core::SaveConverter::legacyKey, record);
    auto result = core::SaveConverter::Load();
    bytes = core::SaveSerializer::Serialize(result.save).size();
    benchmark::DoNotOptimize(result);
  }
  state.counters["save bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_LegacyImportOfLongLists)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
