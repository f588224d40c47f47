#pragma once
// An ordered list of non-owning listener pointers that skips listeners whose engine object has
// been destroyed, so a listener removed with its object never leaves a dangling call.
#include <algorithm>
#include <memory>
#include <vector>

#include "engine/Ref.h"

namespace gameplay {

template <class Listener>
class ListenerList {
 public:
  void Add(Listener* listener) {
    if (!listener) return;
    std::shared_ptr<engine::LifeToken> token;
    if (auto* object = dynamic_cast<engine::Object*>(listener)) token = object->life();
    entries_.push_back({listener, token, token != nullptr});
  }
  // Removes the first occurrence.
  void Remove(Listener* listener) {
    auto it = std::find_if(entries_.begin(), entries_.end(),
                           [&](const Entry& e) { return e.listener == listener; });
    if (it != entries_.end()) entries_.erase(it);
  }
  // Calls f on every live listener in registration order. A listener added while this runs is
  // called from the next round on.
  template <class F>
  void ForEach(F&& f) const {
    const size_t n = entries_.size();
    for (size_t i = 0; i < n && i < entries_.size(); ++i) {
      const Entry& e = entries_[i];
      if (e.tracked && (!e.token || !e.token->object)) continue;
      f(*e.listener);
    }
  }
  size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    Listener* listener;
    std::shared_ptr<engine::LifeToken> token;
    bool tracked;
  };
  std::vector<Entry> entries_;
};

}  // namespace gameplay
