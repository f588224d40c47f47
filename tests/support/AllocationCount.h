#pragma once
// Counts the allocations the current thread makes while one of these lives, to hold code that
// must not allocate (the mixing thread, a frame's drawing) to it. The replacement of operator new
// that feeds it lives in AllocationCount.cpp of the test executables that use it.
namespace testsupport {

class AllocationCount {
 public:
  AllocationCount();
  ~AllocationCount();
  AllocationCount(const AllocationCount&) = delete;
  AllocationCount& operator=(const AllocationCount&) = delete;
  int count() const;
};

}  // namespace testsupport
