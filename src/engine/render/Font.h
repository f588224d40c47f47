#pragma once
// A typeface by file. Text elements hold one and the renderer opens it per pixel size on first
// use. The default face (WenQuanYi Micro Hei) covers Chinese and Latin; a language may swap in
// another face without touching the texts that use it.
#include <filesystem>
#include <memory>
#include <string>

namespace engine {

class Font;
using FontPtr = std::shared_ptr<const Font>;

class Font {
 public:
  Font(std::string name, std::filesystem::path path) : name_(std::move(name)), path_(std::move(path)) {}

  // The system face every text starts with.
  static FontPtr Default();
  // A packaged face by resource name ("fonts/Title" finds "fonts/Title.ttf"); the default face
  // when there is none (logged once per name).
  static FontPtr Load(const std::string& name);
  // A face from a file the program names itself (never from outside input).
  static FontPtr FromFile(std::string name, std::filesystem::path path);

  const std::string& name() const { return name_; }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::string name_;
  std::filesystem::path path_;
};

}  // namespace engine
