/*
 * Installs itself as the engine log's sink, stores entries under a mutex and puts the previous
 * sink back on destruction, so nested captures must end in reverse order.
 */
#pragma once
// Collects the engine log's entries while alive, so tests can assert on what was logged.
#include <mutex>
#include <string>
#include <vector>

#include "engine/EngineLog.h"

namespace testsupport {

class LogCapture {
 public:
  LogCapture() {
    previous_ = engine::EngineLog::SetSink([this](engine::LogLevel level, const std::string& text) {
      std::lock_guard lock(mutex_);
      entries_.push_back({level, text});
    });
  }
  ~LogCapture() { engine::EngineLog::SetSink(previous_); }
  struct Entry {
    engine::LogLevel level;
    std::string text;
  };
  // Returns a copy made under the lock, so callers can walk it while other threads keep logging.
  std::vector<Entry> entries() const {
    std::lock_guard lock(mutex_);
    return entries_;
  }
  bool Contains(const std::string& part) const {
    for (const auto& e : entries())
      if (e.text.find(part) != std::string::npos) return true;
    return false;
  }
  size_t size() const { return entries().size(); }

 private:
  mutable std::mutex mutex_;
  std::vector<Entry> entries_;
  engine::EngineLog::Sink previous_;
};

}  // namespace testsupport
