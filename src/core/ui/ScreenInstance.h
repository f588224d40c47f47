#pragma once
// The static `instance` of a screen: how callers with no other way to a screen (the bridge's
// receivers, which the publisher's layer calls by name) reach it. One policy for every screen:
//   - the screen claims the slot when it is made (in its Awake) and gives it up when it goes (in
//     its OnDestroy); before and after, the slot reads empty and a receiver acts on nothing;
//   - a screen made while another of its kind still stands either takes the slot
//     (Claim::Latest: the newest screen answers) or leaves it to the one standing
//     (Claim::IfEmpty: the earlier one answers until it goes);
//   - only the screen that holds the slot gives it up, and the slot keeps a weak handle, so a
//     destroyed screen reads empty even if it never gave it up.
// Code inside a screen's own scene does not go through the slot: a screen takes its collaborators
// once when it is set up and keeps them. Main thread only.
#include "engine/Ref.h"

namespace core {

template <class T>
class ScreenInstance {
 public:
  enum class Claim { Latest, IfEmpty };

  T* get() const { return screen_.get(); }
  T* operator->() const { return screen_.get(); }
  explicit operator bool() const { return screen_.get() != nullptr; }
  friend bool operator==(const ScreenInstance& slot, const T* screen) { return slot.get() == screen; }

  void Made(T* screen, Claim claim = Claim::Latest) {
    if (claim == Claim::IfEmpty && screen_.get()) return;
    screen_ = screen;
  }
  void Gone(const T* screen) {
    if (screen_.get() == screen) screen_.reset();
  }

 private:
  engine::Ref<T> screen_;
};

}  // namespace core
