// The bridge's receivers as the publisher's layer could call them: any name, any text (a login,
// a configuration answer, reward codes, downloaded saves), in any order, with rewards armed
// between the calls. Whatever arrives, nothing crashes, a name outside the table runs nothing,
// and no reward is paid more often than it was asked for.
//
// An input is a run of calls. Each call starts with a byte: its low five bits pick a receiver of
// the table (31 means a name of the input's own, up to the next NUL), its top bits arm a reward
// before the call, or step the engine a frame after it. The call's text runs to the next NUL. A
// frame passes after every input.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "engine/AppPaths.h"
#include "engine/Engine.h"
#include "engine/EngineLog.h"
#include "engine/GameObject.h"
#include "engine/Settings.h"
#include "platform/BridgeScreens.h"
#include "platform/Plugin_Fenwo.h"

namespace {
using platform::BridgeScreens;
using platform::Plugin_Fenwo;

[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "bridge receivers: %s\n", what.c_str());
  std::abort();
}

struct World {
  std::filesystem::path folder;
  std::optional<engine::Engine> engine;
  Plugin_Fenwo* bridge = nullptr;
  std::map<std::string, int> paid, asked;

  World() {
    engine::EngineLog::SetEchoToStderr(false);
    folder = std::filesystem::temp_directory_path() / ("brelloq-bridge-fuzz-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    engine::AppPaths::SetDataFolder(folder);
    engine::Settings::Reload();
    engine.emplace(engine::EngineOptions{.render = false});
    // A layer that answers nothing: only the input calls the receivers.
    platform::PublisherActivity::SetInstance(std::make_shared<platform::PublisherActivity>());
    auto count = [this](const char* slot) { return [this, slot] { return ++paid[slot], true; }; };
    BridgeScreens::videoCoins = count("coins");
    BridgeScreens::goOn = count("revival");
    BridgeScreens::doubleAdSuccess = count("double");
    BridgeScreens::oneShield = count("typed");
    BridgeScreens::addCoins = [this](int32_t) { return ++paid["typed"], true; };
    BridgeScreens::grantCharacter = [this](int32_t) { return ++paid["typed"], true; };
    BridgeScreens::giftVideoCoins = [this](int32_t) { return ++paid["typed"], true; };
    BridgeScreens::gameExit = BridgeScreens::videoFiled = BridgeScreens::noAd = [] { return true; };
    BridgeScreens::setVideoSwitch = BridgeScreens::setDayGift = [](const std::string&) { return true; };
    bridge = Plugin_Fenwo::CreateObject()->GetComponent<Plugin_Fenwo>();
  }
  ~World() {
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }

  // What a byte's top bits arm before its call.
  void Arm(uint8_t byte) {
    switch (byte >> 5) {
      case 1:
        bridge->ShowVideoAd("jinbi", Plugin_Fenwo::Awaited::ADGetCoins), ++asked["coins"];
        break;
      case 2:
        bridge->ShowVideoAd("fuhuo", Plugin_Fenwo::Awaited::Continues), ++asked["revival"];
        break;
      case 3:
        bridge->ShowVideoAd("jinbi", Plugin_Fenwo::Awaited::ADDoubleCoins), ++asked["double"];
        break;
      case 4: {
        static const char* const types[] = {"doublecoins", "relive",     "getcoin", "character",
                                            "oneShield",   "success_10", "dayGift", "other"};
        const char* type = types[byte & 7];
        Plugin_Fenwo::SetAdType(type, byte & 31);
        // The typed rewards that pay through another screen's slot count there.
        const std::string slot = type == std::string("doublecoins") ? "double"
                                 : type == std::string("relive")    ? "revival"
                                 : type == std::string("getcoin")   ? "coins"
                                                                    : "typed";
        ++asked[slot];
        break;
      }
      default:
        break;
    }
  }
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static World world;
  const auto receivers = Plugin_Fenwo::Receivers();
  std::string_view rest(reinterpret_cast<const char*>(data), size);
  auto field = [&rest] {
    const size_t end = rest.find('\0');
    std::string text(rest.substr(0, end));
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    return text;
  };
  while (!rest.empty()) {
    const auto byte = static_cast<uint8_t>(rest.front());
    rest.remove_prefix(1);
    world.Arm(byte);
    const size_t pick = byte & 31;
    const std::string name = pick == 31 ? field() : receivers[pick % receivers.size()].name;
    const std::string text = field();
    const bool known = world.bridge->Receive(name, text);
    bool inTable = false;
    for (const auto& entry : receivers) inTable = inTable || name == entry.name;
    if (known != inTable) Fail("the table answered for \"" + name + "\" as it is not");
    if ((byte >> 5) == 7) world.engine->Step();
  }
  // Receivers arrive between frames: one passes after each input's calls, as in the game.
  world.engine->Step();
  for (const auto& [slot, count] : world.paid)
    if (count > world.asked[slot]) Fail("a reward of " + slot + " was paid more often than it was asked for");
  return 0;
}
