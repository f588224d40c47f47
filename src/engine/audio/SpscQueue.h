#pragma once
// A bounded single-producer, single-consumer queue without locks or allocation after
// construction: how the main thread hands commands to the audio callback and the callback
// hands finished voices back. Exactly one thread pushes and exactly one thread pops.
#include <atomic>
#include <cstddef>
#include <memory>
#include <optional>

namespace engine {

template <class T>
class SpscQueue {
 public:
  // Holds up to capacity - 1 items; capacity is rounded up to a power of two.
  explicit SpscQueue(size_t capacity) {
    size_t n = 2;
    while (n < capacity) n <<= 1;
    mask_ = n - 1;
    items_ = std::make_unique<T[]>(n);
  }

  // Producer side. False when full (the item is not queued).
  bool Push(const T& item) {
    const size_t head = head_.load(std::memory_order_relaxed);
    const size_t next = (head + 1) & mask_;
    if (next == tail_.load(std::memory_order_acquire)) return false;
    items_[head] = item;
    head_.store(next, std::memory_order_release);
    return true;
  }

  // Consumer side.
  std::optional<T> Pop() {
    const size_t tail = tail_.load(std::memory_order_relaxed);
    if (tail == head_.load(std::memory_order_acquire)) return std::nullopt;
    T item = items_[tail];
    tail_.store((tail + 1) & mask_, std::memory_order_release);
    return item;
  }

  bool Empty() const {
    return tail_.load(std::memory_order_acquire) == head_.load(std::memory_order_acquire);
  }

 private:
  std::unique_ptr<T[]> items_;
  size_t mask_ = 0;
  alignas(64) std::atomic<size_t> head_{0};
  alignas(64) std::atomic<size_t> tail_{0};
};

}  // namespace engine
