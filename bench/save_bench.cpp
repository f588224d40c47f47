// Costs of the save: the main thread's share of one save request (freshness count and deep
// copy), and one writer round (serialise, encrypt, write the main file and the backup), for a
// save with 27 played stages and 70 owned characters.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "core/save/FixKeyEncryptor.h"
#include "core/save/SaveContent.h"
#include "core/save/SaveDatabase.h"
#include "core/save/SaveSerializer.h"
#include "engine/AppPaths.h"
#include "engine/EngineLog.h"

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

}  // namespace
