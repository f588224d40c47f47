#pragma once
// Counts the allocations the current thread makes while one of these lives, to hold code that
// must not allocate (the mixing thread, a frame's drawing) to it; counters may nest. The
// replacement of operator new that feeds it lives in tests/support/AllocationCount.cpp, linked
// into the test and benchmark programs that use it.
namespace testsupport {

class AllocationCount {
 public:
  AllocationCount();
  ~AllocationCount();
  AllocationCount(const AllocationCount&) = delete;
  AllocationCount& operator=(const AllocationCount&) = delete;
  int count() const;

 private:
  int start_;
};

}  // namespace testsupport
