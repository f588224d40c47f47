#pragma once
// The long-lived status that several screens share: the coin-changed event (screens that grant
// coins outside a run raise it, and every coin display refreshes on it) and the flag that the
// passed-tutorial offer has been shown, kept in the save's expansion record.
#include <cstdint>

#include "engine/Event.h"

namespace screens {

class CheckGameStatus {
 public:
  static inline engine::Event<> OnCoinCountChange;
  static void CoinChanged() { OnCoinCountChange.Raise(); }

  // 1 once the passed-tutorial offer was shown: read from the save (a copy is kept), and
  // written through to it.
  static int32_t TutorialPanelStatus();
  static void SetTutorialPanelStatus(int32_t value);

 private:
  static inline int32_t tutorialPanelStatus_ = 0;
};

}  // namespace screens
