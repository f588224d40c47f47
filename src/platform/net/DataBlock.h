#pragma once
// A block of bytes on its way out, with how much of it is already sent, and the connection's
// queue of such blocks. Every queue operation holds the queue's lock, so the main thread can add
// blocks while the sending thread takes them.
#include <cstdint>
#include <list>
#include <memory>
#include <mutex>
#include <vector>

namespace Zelt::Net {

struct DataBlock {
  std::shared_ptr<const std::vector<uint8_t>> data;  // none for the empty block
  size_t readOffset = 0;                             // bytes already sent

  DataBlock() = default;
  explicit DataBlock(std::vector<uint8_t> bytes)
      : data(std::make_shared<const std::vector<uint8_t>>(std::move(bytes))) {}

  size_t size() const { return data ? data->size() - readOffset : 0; }
  bool empty() const { return !data; }
  const uint8_t* next() const { return data->data() + readOffset; }

  static inline const DataBlock& Empty() {
    static const DataBlock empty;
    return empty;
  }
};

class DataBlockQueue {
 public:
  size_t count() const {
    std::lock_guard lock(mutex_);
    return blocks_.size();
  }
  // Bytes not yet sent, over every block.
  size_t bytes() const {
    std::lock_guard lock(mutex_);
    return bytes_;
  }
  DataBlock Peek() const {
    std::lock_guard lock(mutex_);
    return blocks_.empty() ? DataBlock() : blocks_.front();
  }
  // The first block, or the empty one; the test and the taking under one hold of the lock.
  DataBlock Pop() {
    std::lock_guard lock(mutex_);
    if (blocks_.empty()) return DataBlock();
    DataBlock block = std::move(blocks_.front());
    blocks_.pop_front();
    bytes_ -= block.size();
    return block;
  }
  void PushFront(DataBlock block) {
    std::lock_guard lock(mutex_);
    bytes_ += block.size();
    blocks_.push_front(std::move(block));
  }
  void PushBack(DataBlock block) {
    std::lock_guard lock(mutex_);
    bytes_ += block.size();
    blocks_.push_back(std::move(block));
  }
  void Clear() {
    std::lock_guard lock(mutex_);
    blocks_.clear();
    bytes_ = 0;
  }

 private:
  mutable std::mutex mutex_;
  std::list<DataBlock> blocks_;
  size_t bytes_ = 0;
};

}  // namespace Zelt::Net
