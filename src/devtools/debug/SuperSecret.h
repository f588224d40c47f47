#pragma once
// The hidden tap code of a menu element: twelve presses, each short or long (held longer than
// 0.4 s), mark the tutorial completed and reload the main menu as on the first entrance. It
// works only with the debug switch on.
#include <vector>

#include "engine/Component.h"
#include "engine/ui/EventHandlers.h"

namespace devtools {

class SuperSecret : public engine::Component,
                    public engine::IPointerDownHandler,
                    public engine::IPointerUpHandler {
 public:
  static constexpr double longTreshold = 0.4;

  double downStartedTime = 0;
  std::vector<bool> list;  // one entry per completed press, true for a long one
  std::vector<bool> skip;  // the code

  SuperSecret();
  void OnPointerDown(engine::PointerEventData& data) override;
  void OnPointerUp(engine::PointerEventData& data) override;
  // One completed press held for `seconds`.
  void Press(double seconds);
  // Whether the last entries of `list` are the code.
  bool Matches() const;
};

}  // namespace devtools
