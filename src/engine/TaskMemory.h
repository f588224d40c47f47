#pragma once
// Memory for timed tasks: their coroutine frames, shared states and running entries come and go
// with every blink, fade and wait, so each thread keeps the blocks it freed, by size, for the next
// task of that size instead of going back to the heap. Blocks above kLargest, and blocks beyond
// what a size keeps, go to the heap as usual. In sanitizer builds a kept block is poisoned, so a
// use after its task ended is still reported.
#include <cstddef>
#include <memory>

namespace engine {

void* TaskAllocate(std::size_t size);
void TaskFree(void* block, std::size_t size) noexcept;

// For std::allocate_shared of a task's state.
template <class T>
struct TaskAllocator {
  using value_type = T;
  TaskAllocator() = default;
  template <class U>
  TaskAllocator(const TaskAllocator<U>&) noexcept {}
  T* allocate(std::size_t n) { return static_cast<T*>(TaskAllocate(n * sizeof(T))); }
  void deallocate(T* p, std::size_t n) noexcept { TaskFree(p, n * sizeof(T)); }
  template <class U>
  bool operator==(const TaskAllocator<U>&) const noexcept {
    return true;
  }
};

}  // namespace engine
