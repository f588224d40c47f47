#pragma once
// A list of callbacks raised without a null test. Subscribe returns a handle that unsubscribes
// when it is reset or destroyed, so a subscriber that dies never leaves a dangling callback.
// Raising copies the list first: handlers may subscribe or unsubscribe while it runs.
#include <array>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

class Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::function<void()> cancel) : cancel_(std::move(cancel)) {}
  Subscription(Subscription&& other) noexcept : cancel_(std::exchange(other.cancel_, nullptr)) {}
  Subscription& operator=(Subscription&& other) noexcept {
    if (this != &other) {
      Reset();
      cancel_ = std::exchange(other.cancel_, nullptr);
    }
    return *this;
  }
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  ~Subscription() { Reset(); }
  void Reset() {
    if (cancel_) std::exchange(cancel_, nullptr)();
  }
  bool active() const { return static_cast<bool>(cancel_); }

 private:
  std::function<void()> cancel_;
};

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  // The handler stays until the returned handle goes away.
  [[nodiscard]] Subscription Subscribe(Handler handler) {
    const int id = list_->nextId++;
    list_->entries.push_back({id, std::make_shared<Handler>(std::move(handler))});
    std::weak_ptr<List> weak = list_;
    return Subscription([weak, id] {
      if (auto list = weak.lock()) std::erase_if(list->entries, [id](const Entry& e) { return e.id == id; });
    });
  }
  // A handler that lives as long as the event (for owners subscribing to their own parts).
  void Add(Handler handler) {
    list_->entries.push_back({list_->nextId++, std::make_shared<Handler>(std::move(handler))});
  }
  // Replaces every handler with this one (the few places that own an event outright).
  void Set(Handler handler) {
    list_->entries.clear();
    Add(std::move(handler));
  }
  void Clear() { list_->entries.clear(); }

  void Raise(Args... args) const {
    // The handlers as they are now, as one may subscribe or leave while they run; a few are held
    // on the stack, so that raising an event allocates nothing.
    const auto& entries = list_->entries;
    if (entries.size() <= kHeldOnStack) {
      std::array<std::shared_ptr<Handler>, kHeldOnStack> held;
      const size_t count = entries.size();
      for (size_t i = 0; i < count; ++i) held[i] = entries[i].handler;
      for (size_t i = 0; i < count; ++i) (*held[i])(args...);
      return;
    }
    auto snapshot = entries;
    for (const auto& e : snapshot) (*e.handler)(args...);
  }
  void operator()(Args... args) const { Raise(args...); }
  size_t size() const { return list_->entries.size(); }

 private:
  static constexpr size_t kHeldOnStack = 8;
  struct Entry {
    int id;
    std::shared_ptr<Handler> handler;
  };
  struct List {
    std::vector<Entry> entries;
    int nextId = 0;
  };
  std::shared_ptr<List> list_ = std::make_shared<List>();
};

}  // namespace engine
