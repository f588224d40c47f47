// Every test program starts here: a private data folder and asset overlay, SDL's dummy drivers, quiet stderr logs
// unless BRELLOQ_TEST_LOGS is set.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/AppPaths.h"
#include "engine/EngineLog.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  auto folder = std::filesystem::temp_directory_path() / ("brelloq-test-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  engine::AppPaths::SetDataFolder(folder);
  // A writable asset root searched first, so a test that writes a resource of its own never
  // touches the packaged assets.
  auto roots = engine::AppPaths::AssetRoots();
  roots.insert(roots.begin(), folder / "assets");
  std::filesystem::create_directories(roots.front());
  engine::AppPaths::SetAssetRoots(roots);
  if (!std::getenv("BRELLOQ_TEST_LOGS")) engine::EngineLog::SetEchoToStderr(false);
  int rc = RUN_ALL_TESTS();
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
  return rc;
}
