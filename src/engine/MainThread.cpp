#include "engine/MainThread.h"

#include <exception>
#include <mutex>
#include <vector>

#include "engine/EngineLog.h"
#include "engine/Time.h"

namespace engine {
namespace {
struct Item {
  MainThread::Work work;
  double delay = 0;   // seconds; 0: due at once
  double dueAt = -1;  // unscaled time, set when the main thread first sees a delayed item
};

std::mutex g_mutex;
uint64_t g_generation = 1;    // guarded by g_mutex
std::vector<Item> g_posted;   // guarded by g_mutex
std::vector<Item> g_waiting;  // main thread only: delayed items not yet due

void Queue(uint64_t generation, Item item) {
  std::lock_guard lock(g_mutex);
  if (generation != g_generation) return;
  g_posted.push_back(std::move(item));
}

void RunOne(Item& item) {
  try {
    item.work();
  } catch (const std::exception& e) {
    EngineLog::Error(std::string("work posted to the main thread failed: ") + e.what());
  }
}
}  // namespace

void MainThread::Poster::Post(Work work) const {
  if (work) Queue(generation_, Item{std::move(work)});
}

void MainThread::PostAfterFrames(int frames, Work work) {
  Post([frames, work = std::move(work)]() mutable {
    if (frames > 1)
      PostAfterFrames(frames - 1, std::move(work));
    else
      work();
  });
}

void MainThread::Poster::PostAfter(double seconds, Work work) const {
  if (work) Queue(generation_, Item{std::move(work), seconds > 0 ? seconds : 0});
}

MainThread::Poster MainThread::CurrentPoster() {
  std::lock_guard lock(g_mutex);
  return Poster(g_generation);
}

void MainThread::RunPending() {
  std::vector<Item> posted;
  {
    std::lock_guard lock(g_mutex);
    posted.swap(g_posted);
  }
  const double now = Time::unscaledTime();
  std::vector<Item> due;
  for (auto& item : posted) {
    if (item.delay > 0) {
      item.dueAt = now + item.delay;
      g_waiting.push_back(std::move(item));
    } else {
      due.push_back(std::move(item));
    }
  }
  // Delayed work that has come due runs first: it was posted earlier than anything new.
  std::vector<Item> ready;
  for (auto it = g_waiting.begin(); it != g_waiting.end();) {
    if (it->dueAt <= now + 1e-9) {  // sums of frame steps round a little short
      ready.push_back(std::move(*it));
      it = g_waiting.erase(it);
    } else {
      ++it;
    }
  }
  for (auto& item : ready) RunOne(item);
  for (auto& item : due) RunOne(item);
}

void MainThread::Reset() {
  std::vector<Item> dropped, waiting;
  {
    std::lock_guard lock(g_mutex);
    ++g_generation;
    dropped.swap(g_posted);
  }
  waiting.swap(g_waiting);
  // The dropped work is destroyed here, outside the lock: its captures may post or lock again.
}

size_t MainThread::PendingCount() {
  std::lock_guard lock(g_mutex);
  return g_posted.size() + g_waiting.size();
}

}  // namespace engine
