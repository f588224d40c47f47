/*
 * Replaces whole files through a temporary neighbour and a rename, reads them under a size bound,
 * and sets files aside or copies them under names not yet taken. Read is Open followed by ReadAll
 * on the same descriptor, and KeepCopy falls back on Read and Write. The clean-up knows Write's
 * temporaries by their names alone, so the pattern made in Write and the one parsed in TargetOf
 * must change together.
 */
#include "engine/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <exception>
#include <functional>
#include <optional>
#include <random>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/EngineLog.h"

namespace engine {
namespace {
std::atomic<bool> g_crashBeforeRename{false};
// The range and the digit count belong together: the largest number is 999999, six digits. A wider
// range alone would produce temporaries that TargetOf does not recognise.
constexpr unsigned kTempRange = 1000000;  // the temporary file's number: up to six digits
constexpr size_t kTempDigits = 6;

bool WriteAll(int fd, std::string_view bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    // A write may take only part of the bytes: if 4096 of 10000 are taken, the next call starts at
    // offset 4096. An interrupted call wrote nothing and is simply repeated.
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

// A rename is a change to the folder, so the folder needs its own flush to keep it through a power
// cut. Failure is ignored, since the file is already in place by then. A bare file name has an
// empty parent, hence ".".
void SyncFolder(const std::filesystem::path& folder) {
  int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
}
}  // namespace

bool AtomicFile::Write(const std::filesystem::path& path, std::string_view bytes) {
  const auto folder = path.parent_path();
  static thread_local std::mt19937 rng{std::random_device{}()};
  // In the target's own folder, because a rename cannot cross file systems. The number is not
  // padded: "save.json" may become "save.json.tmp42".
  const auto temp = std::filesystem::path(path.string() + ".tmp" + std::to_string(rng() % kTempRange));
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    EngineLog::Error("cannot create " + temp.string() + ": " + std::strerror(errno));
    return false;
  }
  // The flush must come before the rename, or a power cut could leave the target's name on data
  // that never reached the disk.
  bool ok = WriteAll(fd, bytes) && ::fsync(fd) == 0;
  // Saved at once, as close may overwrite errno before it is logged.
  int err = errno;
  ::close(fd);
  if (!ok) {
    EngineLog::Error("cannot write " + temp.string() + ": " + std::strerror(err));
    std::error_code ec;
    std::filesystem::remove(temp, ec);
    return false;
  }
  if (g_crashBeforeRename.load()) return false;
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    EngineLog::Error("cannot replace " + path.string() + ": " + std::strerror(errno));
    std::error_code ec;
    std::filesystem::remove(temp, ec);
    return false;
  }
  SyncFolder(folder);
  return true;
}

std::optional<AtomicFile::Opened> AtomicFile::Open(const std::filesystem::path& path, std::string* why,
                                                   size_t maxBytes) {
  auto fail = [why](std::string reason) -> std::optional<Opened> {
    if (why) *why = std::move(reason);
    return std::nullopt;
  };
  // Not blocking: a pipe in the file's place would otherwise wait for a writer forever.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return fail(errno == ENOENT ? "no such file" : std::strerror(errno));
  // Owns the descriptor from here on, so each failing return below closes it.
  Opened opened(fd, 0, maxBytes);
  struct stat info {};
  // Asks the descriptor, not the path, so the answers concern the very file that will be read even
  // if the path is replaced meanwhile.
  if (::fstat(fd, &info) != 0) return fail(std::strerror(errno));
  if (S_ISDIR(info.st_mode)) return fail("it is a folder");
  if (!S_ISREG(info.st_mode)) return fail("it is not a plain file");
  opened.size_ = static_cast<size_t>(info.st_size);
  // A file of exactly `maxBytes` passes.
  if (opened.size_ > maxBytes)
    return fail("it holds " + std::to_string(opened.size_) + " bytes, more than the " +
                std::to_string(maxBytes) + " allowed");
  return opened;
}

// The source is left with -1, which its destructor skips; otherwise the descriptor would be closed
// twice.
AtomicFile::Opened::Opened(Opened&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), size_(other.size_), maxBytes_(other.maxBytes_) {}

AtomicFile::Opened& AtomicFile::Opened::operator=(Opened&& other) noexcept {
  // Without this check a self-move would close the descriptor it is about to keep.
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = std::exchange(other.fd_, -1);
    size_ = other.size_;
    maxBytes_ = other.maxBytes_;
  }
  return *this;
}

AtomicFile::Opened::~Opened() {
  if (fd_ >= 0) ::close(fd_);
}

// Reads on from the descriptor's position, so the content comes once: a second call meets the end
// at once and answers an empty string.
std::optional<std::string> AtomicFile::Opened::ReadAll(std::string* why) {
  auto fail = [why](std::string reason) -> std::optional<std::string> {
    if (why) *why = std::move(reason);
    return std::nullopt;
  };
  std::string bytes;
  try {
    // The size seen at opening is only a hint for the buffer; the loop below reads to the real
    // end.
    bytes.reserve(size_);
  } catch (const std::exception&) {
    return fail("it is too large to hold in memory");
  }
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd_, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      return fail(std::strerror(errno));
    }
    if (n == 0) break;
    // A file that grows while it is read is held to the same bound.
    if (bytes.size() + static_cast<size_t>(n) > maxBytes_)
      return fail("it holds more than the " + std::to_string(maxBytes_) + " bytes allowed");
    bytes.append(buffer, static_cast<size_t>(n));
  }
  return bytes;
}

std::optional<std::string> AtomicFile::Read(const std::filesystem::path& path, std::string* why,
                                            size_t maxBytes) {
  auto opened = Open(path, why, maxBytes);
  if (!opened) return std::nullopt;
  return opened->ReadAll(why);
}

namespace {
// `path` with `suffix`, or with "-2", "-3", ... added while that name is taken.
std::filesystem::path FreeName(const std::filesystem::path& path, const std::string& suffix,
                               std::error_code& ec) {
  auto name = path;
  name += suffix;
  for (int n = 2;; ++n) {
    // The link itself is looked at, not its target, so a dangling link counts as taken. A free
    // name may also set `ec`, so callers cannot read it as a failure.
    const auto status = std::filesystem::symlink_status(name, ec);
    if (ec || status.type() == std::filesystem::file_type::not_found) break;
    name = path;
    name += suffix + "-" + std::to_string(n);
  }
  return name;
}
}  // namespace

std::filesystem::path AtomicFile::KeepAside(const std::filesystem::path& path, const std::string& stamp,
                                            std::error_code& ec) {
  const auto aside = FreeName(path, ".damaged-" + stamp, ec);
  // Sets or clears `ec` anew, so the result depends on the move alone and not on the name search.
  std::filesystem::rename(path, aside, ec);
  return ec ? std::filesystem::path() : aside;
}

std::filesystem::path AtomicFile::KeepCopy(const std::filesystem::path& path, const std::string& label,
                                           const std::string& stamp, std::error_code& ec) {
  const auto copy = FreeName(path, "." + label + "-" + stamp, ec);
  ec.clear();
  // The link shares the file's data. It keeps the old content because Write puts a new file under
  // the path; writing into the file in place would change the copy too.
  std::filesystem::create_hard_link(path, copy, ec);
  if (!ec) {
    SyncFolder(path.parent_path());
    return copy;
  }
  // Read and Write give no error code here, so the link's error is the one reported if the
  // fallback fails as well.
  const std::error_code linkError = ec;
  auto bytes = Read(path);
  if (!bytes || !Write(copy, *bytes)) {
    ec = linkError;
    return {};
  }
  ec.clear();
  return copy;
}

namespace {
// The file a temporary file named "<target>.tmp" and one to six digits was meant to become.
std::optional<std::string> TargetOf(std::string_view name) {
  // The last mark counts: "a.tmp1.tmp23" belongs to "a.tmp1". "save.json.tmp" has no digits and
  // ".tmp42" no target name, so neither matches.
  const size_t mark = name.rfind(".tmp");
  if (mark == std::string_view::npos || mark == 0) return std::nullopt;
  const std::string_view digits = name.substr(mark + 4);
  if (digits.empty() || digits.size() > kTempDigits ||
      digits.find_first_not_of("0123456789") != std::string_view::npos)
    return std::nullopt;
  return std::string(name.substr(0, mark));
}

// Removes the regular files of `folder` that are temporary files of a target `owned` accepts.
int RemoveTemporaries(const std::filesystem::path& folder,
                      const std::function<bool(const std::string&)>& owned) {
  std::error_code ec;
  std::vector<std::filesystem::path> stale;
  // Names are gathered first and removed afterwards, so the folder does not change under the
  // iterator. A folder that cannot be opened gives 0; an error midway still lets the files found
  // so far be removed.
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const auto target = TargetOf(it->path().filename().string());
    std::error_code kindError;
    if (target && owned(*target) && it->is_regular_file(kindError)) stale.push_back(it->path());
  }
  int removed = 0;
  for (const auto& file : stale) {
    std::error_code removeError;
    if (std::filesystem::remove(file, removeError)) ++removed;
  }
  return removed;
}
}  // namespace

int AtomicFile::RemoveStaleTemporaries(const std::filesystem::path& path) {
  const auto folder = path.parent_path().empty() ? std::filesystem::path(".") : path.parent_path();
  const std::string name = path.filename().string();
  return RemoveTemporaries(folder, [&name](const std::string& target) { return target == name; });
}

int AtomicFile::RemoveStaleTemporariesIn(const std::filesystem::path& folder) {
  return RemoveTemporaries(folder, [](const std::string&) { return true; });
}

void AtomicFile::SimulateCrashBeforeRename(bool on) {
  g_crashBeforeRename = on;
}

}  // namespace engine
