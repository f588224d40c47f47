/*
 * Holds the process-wide data folder and asset roots, and checks that the folder can be used. Both
 * values are worked out on first use, which is when the environment is read. One mutex guards each
 * access, but callers get references into the shared state, so a later Set call changes what they
 * see.
 */
#include "engine/AppPaths.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <system_error>

#include "engine/EngineLog.h"

namespace engine {
namespace {
std::mutex g_pathsMutex;

std::filesystem::path DefaultDataFolder() {
  // An empty variable counts as unset. With neither XDG_DATA_HOME nor HOME, the folder goes under
  // the working directory.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
    return std::filesystem::path(xdg) / "brelloq";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".local" / "share" / "brelloq";
  return std::filesystem::current_path() / "brelloq-data";
}

std::filesystem::path& DataRef() {
  static std::filesystem::path folder = DefaultDataFolder();
  return folder;
}

std::vector<std::filesystem::path>& RootsRef() {
  static std::vector<std::filesystem::path> roots = [] {
    std::vector<std::filesystem::path> r;
    // Put in first, so that it comes before the two built-in roots in the search order.
    if (const char* env = std::getenv("BRELLOQ_ASSETS"); env && *env) r.emplace_back(env);
    r.emplace_back(BRELLOQ_ASSETS_DIR);
    r.emplace_back(BRELLOQ_GENERATED_ASSETS_DIR);
    return r;
  }();
  return roots;
}
}  // namespace

const std::filesystem::path& AppPaths::DataFolder() {
  std::lock_guard lock(g_pathsMutex);
  return DataRef();
}

void AppPaths::SetDataFolder(std::filesystem::path folder) {
  std::lock_guard lock(g_pathsMutex);
  DataRef() = std::move(folder);
}

const std::vector<std::filesystem::path>& AppPaths::AssetRoots() {
  std::lock_guard lock(g_pathsMutex);
  return RootsRef();
}

void AppPaths::SetAssetRoots(std::vector<std::filesystem::path> roots) {
  std::lock_guard lock(g_pathsMutex);
  RootsRef() = std::move(roots);
}

bool AppPaths::EnsureDataFolder() {
  std::error_code ec;
  std::filesystem::create_directories(DataFolder(), ec);
  if (ec) {
    EngineLog::Error("cannot create the data folder " + DataFolder().string() + ": " + ec.message());
    return false;
  }
  return true;
}

bool AppPaths::PrepareDataFolder(std::string& why) {
  // A copy, so that every check below concerns the same folder even if SetDataFolder is called
  // meanwhile.
  const std::filesystem::path folder = DataFolder();
  if (folder.empty()) {
    why = "the name is empty";
    return false;
  }
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) {
    why = ec.message();
    return false;
  }
  if (!std::filesystem::is_directory(folder, ec)) {
    why = "it is not a folder";
    return false;
  }
  // Permissions alone do not tell (a read-only file system, or root's rights); a file made and
  // removed does.
  const auto probe = folder / (".brelloq-probe-" + std::to_string(::getpid()));
  // O_EXCL makes the call fail if the name exists, so the probe never opens, and then deletes, a
  // file it did not make. The process number keeps two running copies of the app from colliding.
  const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) {
    why = std::string("no file can be made in it: ") + std::strerror(errno);
    return false;
  }
  ::close(fd);
  ::unlink(probe.c_str());
  return true;
}

}  // namespace engine
