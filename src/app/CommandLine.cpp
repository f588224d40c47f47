#include "app/CommandLine.h"

#include <charconv>

namespace app {

CommandLine CommandLine::Parse(const std::vector<std::string>& args) {
  CommandLine cl;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](const char* what) -> std::optional<std::string> {
      if (i + 1 >= args.size()) {
        cl.error = a + " needs " + what;
        return std::nullopt;
      }
      return args[++i];
    };
    if (a == "--headless") {
      cl.headless = true;
    } else if (a == "--frames") {
      auto v = value("a number of frames");
      if (!v) break;
      int64_t n = 0;
      auto [p, ec] = std::from_chars(v->data(), v->data() + v->size(), n);
      if (ec != std::errc() || p != v->data() + v->size() || n <= 0) {
        cl.error = "--frames needs a positive number, not \"" + *v + "\"";
        break;
      }
      cl.frames = n;
    } else if (a == "--screenshot") {
      if (auto v = value("a file name")) cl.screenshot = *v; else break;
    } else if (a == "--data-dir") {
      if (auto v = value("a folder")) cl.dataDir = *v; else break;
    } else if (a == "--assets") {
      if (auto v = value("a folder")) cl.assetsDir = *v; else break;
    } else if (a == "--save-dump") {
      cl.saveDump = true;
    } else if (a == "--help" || a == "-h") {
      cl.help = true;
    } else {
      cl.error = "unknown option \"" + a + "\"";
      break;
    }
  }
  return cl;
}

std::string CommandLine::Usage() {
  return "usage: brelloq [options]\n"
         "  --headless          no window: dummy video, software rendering, fixed 1/60 s frames\n"
         "  --frames N          stop after N frames\n"
         "  --screenshot FILE   write the last frame as PNG\n"
         "  --data-dir DIR      keep saves and settings in DIR\n"
         "  --assets DIR        read packaged assets from DIR first\n"
         "  --save-dump         print the decrypted save of the data folder and exit (writes nothing)\n";
}

}  // namespace app
