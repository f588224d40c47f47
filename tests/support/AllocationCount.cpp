// The engine tests' replacement of every plain form of operator new and delete, so each
// allocation and its release meet in malloc and free, counted for the thread that asks.
#include "support/AllocationCount.h"

#include <cstdlib>
#include <new>

namespace {
thread_local int g_counting = 0;  // counters alive on this thread (they may nest)
thread_local int g_allocations = 0;
void* Allocate(std::size_t size) {
  if (g_counting > 0) ++g_allocations;
  return std::malloc(size ? size : 1);
}
}  // namespace

namespace testsupport {
AllocationCount::AllocationCount() : start_(g_allocations) {
  ++g_counting;
}
AllocationCount::~AllocationCount() {
  --g_counting;
}
int AllocationCount::count() const {
  return g_allocations - start_;
}
}  // namespace testsupport

void* operator new(std::size_t size) {
  if (void* p = Allocate(size)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
  if (void* p = Allocate(size)) return p;
  throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  return Allocate(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  return Allocate(size);
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete[](void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
  std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
  std::free(p);
}
