#pragma once
// The run view's pieces that the game scene's screens drive: the stage caption, the start
// prop's slide (the game view rising away and back), the shield pack toggles, the fireworks and
// the large background percentage. The game scene's builder fills them; empty: nothing is shown
// and nothing slides.
#include <cstdint>
#include <functional>
#include <string>

namespace engine {
class Component;
}

namespace screens {

struct RunViewHooks {
  enum class Caption { Hidden, Stage, Daily, Tutorial };
  static inline std::function<void(Caption, int32_t pack, int32_t stage, int32_t tries,
                                   const std::string& message)>
      showCaption;
  static inline std::function<bool()> isStartPropSliding;
  static inline std::function<void()> slideStartPropDown;
  static inline std::function<void()> slideStartPropUp;
  // A pack toggle that raised onShieldPackSelection, read back as (shieldValue, coinValue, on).
  static inline std::function<bool(engine::Component* pack, int32_t& shieldValue, int32_t& coinValue,
                                   bool& on)>
      readShieldPack;
  static inline std::function<void()> stopFireworks;
  static inline std::function<void(const std::string& text)> bigPercentText;
};

}  // namespace screens
