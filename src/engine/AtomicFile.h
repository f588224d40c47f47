#pragma once
// Whole-file writes that never leave a file half-written: the bytes go to a temporary file in
// the same folder ("<name>.tmp" and up to six digits), are flushed to disk, renamed over the
// target, and the folder is flushed. A process killed mid-write leaves its temporary file
// behind; the file's owner removes such leftovers when it starts.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class AtomicFile {
 public:
  // False (and the old file untouched) on any failure; the reason is logged.
  static bool Write(const std::filesystem::path& path, std::string_view bytes);
  // The whole file, or nothing when it cannot be read: missing, a folder or anything else that
  // is not a plain file, unreadable, or longer than `maxBytes` (then nothing of it is read).
  // `why` receives the reason ("it is a folder", "no such file", ...). Never throws.
  static std::optional<std::string> Read(const std::filesystem::path& path, std::string* why = nullptr,
                                         size_t maxBytes = SIZE_MAX);

  // A file opened now and read later, on any one thread: the read sees the file as it was when
  // opened, even when a Write has replaced it since. Move-only; closes the file when it goes.
  class Opened {
   public:
    Opened(Opened&& other) noexcept;
    Opened& operator=(Opened&& other) noexcept;
    ~Opened();
    // The whole file, or nothing (with the reason) when reading fails or it outgrows the bound.
    std::optional<std::string> ReadAll(std::string* why = nullptr);

   private:
    friend class AtomicFile;
    Opened(int fd, size_t size, size_t maxBytes) : fd_(fd), size_(size), maxBytes_(maxBytes) {}
    int fd_;
    size_t size_, maxBytes_;
  };
  // The first half of Read: every check but the read itself, as cheap as a look at the folder.
  static std::optional<Opened> Open(const std::filesystem::path& path, std::string* why = nullptr,
                                    size_t maxBytes = SIZE_MAX);

  // Removes the temporary files a Write of `path` left behind, and no other file; only for a
  // caller that knows no write of `path` is under way. Answers how many it removed.
  static int RemoveStaleTemporaries(const std::filesystem::path& path);
  // The same for every file of a folder (not below it) that its owner writes only this way.
  static int RemoveStaleTemporariesIn(const std::filesystem::path& folder);
  // Moves a file its owner cannot read out of the way, to "<name>.damaged-<stamp>", or with
  // "-2", "-3", ... added while that name is taken, so no copy kept earlier is replaced.
  // Answers the new path, or an empty one with `ec` set when the file could not be moved.
  static std::filesystem::path KeepAside(const std::filesystem::path& path, const std::string& stamp,
                                         std::error_code& ec);
  // Keeps a copy of a file its owner is about to replace, as "<name>.<label>-<stamp>", numbered
  // by the same rule. The copy is a hard link, so it appears whole or not at all; where the
  // folder cannot hold links, a copy written as Write does. The file itself stays in place.
  // Answers the copy's path, or an empty one with `ec` set.
  static std::filesystem::path KeepCopy(const std::filesystem::path& path, const std::string& label,
                                        const std::string& stamp, std::error_code& ec);

  // Test hook: when set, Write stops after the temporary file is written and before the
  // rename, as a crash there would, and reports false.
  static void SimulateCrashBeforeRename(bool on);
};

}  // namespace engine
