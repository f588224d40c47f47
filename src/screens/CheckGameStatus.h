#pragma once
// The long-lived holder of the coin-changed event: screens that grant coins outside a run raise
// it, and every coin display refreshes on it.
#include "engine/Event.h"

namespace screens {

class CheckGameStatus {
 public:
  static inline engine::Event<> OnCoinCountChange;
  static void CoinChanged() { OnCoinCountChange.Raise(); }
};

}  // namespace screens
