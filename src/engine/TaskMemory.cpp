/*
 * Recycles small heap blocks per thread, in classes 64 bytes apart, each with a linked list
 * threaded through the freed blocks themselves. TaskFree pushes onto the calling thread's list and
 * TaskAllocate pops from it, so no lock is needed. No header records a block's size, so both calls
 * must be given the same one.
 */
#include "engine/TaskMemory.h"

#include <new>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define BRELLOQ_POISON 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define BRELLOQ_POISON 1
#endif
#if defined(BRELLOQ_POISON)
#include <sanitizer/asan_interface.h>
#endif

namespace engine {
namespace {

constexpr std::size_t kGrain = 64;
constexpr std::size_t kLargest = 2048;
constexpr std::size_t kClasses = kLargest / kGrain;
constexpr int kKeptPerClass = 512;

struct FreeBlock {
  FreeBlock* next;
};

void Poison(void* block, std::size_t size) {
#if defined(BRELLOQ_POISON)
  ASAN_POISON_MEMORY_REGION(block, size);
#else
  (void)block, (void)size;
#endif
}
void Unpoison(void* block, std::size_t size) {
#if defined(BRELLOQ_POISON)
  ASAN_UNPOISON_MEMORY_REGION(block, size);
#else
  (void)block, (void)size;
#endif
}

// False once this thread's kept blocks are gone (a task ended by a later static destructor goes
// straight back to the heap); trivial, so it stays readable after that.
thread_local bool keeping = true;

struct KeptBlocks {
  FreeBlock* heads[kClasses] = {};
  int counts[kClasses] = {};
  ~KeptBlocks() {
    keeping = false;
    for (std::size_t c = 0; c < kClasses; ++c)
      while (FreeBlock* b = heads[c]) {
        // The link lies inside the poisoned block, so this must come before next is read.
        Unpoison(b, (c + 1) * kGrain);
        heads[c] = b->next;
        ::operator delete(b);
      }
  }
};

thread_local KeptBlocks kept;

// Rounds up: 1 to 64 bytes give class 0, 65 gives 1 and 2048 gives 31, the last. A size of 0 would
// wrap around, so callers rule it out first.
std::size_t ClassOf(std::size_t size) { return (size + kGrain - 1) / kGrain - 1; }

}  // namespace

void* TaskAllocate(std::size_t size) {
  if (size == 0 || size > kLargest || !keeping) return ::operator new(size);
  const std::size_t c = ClassOf(size);
  if (FreeBlock* b = kept.heads[c]) {
    Unpoison(b, (c + 1) * kGrain);
    kept.heads[c] = b->next;
    --kept.counts[c];
    return b;
  }
  // Asks for the whole class size: a request for 70 bytes gets 128, so the block can later serve
  // any size of its class.
  return ::operator new((c + 1) * kGrain);
}

void TaskFree(void* block, std::size_t size) noexcept {
  if (!block) return;
  if (size == 0 || size > kLargest || !keeping) {
    ::operator delete(block);
    return;
  }
  const std::size_t c = ClassOf(size);
  if (kept.counts[c] >= kKeptPerClass) {
    ::operator delete(block);
    return;
  }
  auto* b = static_cast<FreeBlock*>(block);
  b->next = kept.heads[c];
  kept.heads[c] = b;
  ++kept.counts[c];
  Poison(b, (c + 1) * kGrain);
}

}  // namespace engine
