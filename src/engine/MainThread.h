#pragma once
// Work handed to the main thread: posted from any thread, run by the engine loop once per frame
// (right after input, before Start), in the order it was posted. Work posted while the queue
// runs waits for the next frame, so a post from the main thread is delivered a frame later,
// never inside the caller's own call. This is how a worker (a lookup, a download, a stand-in of
// a platform service) answers: its callback runs on the main thread like every game rule.
//
// Threads. Post, PostAfter and Poster::Post may be called from any thread; they take a short
// lock and never wait for the main thread's work. RunPending and Reset are the main thread's.
// Posted work runs on the main thread without the queue's lock held, so it may post again.
//
// Lifetime. When the engine that runs the queue ends (Reset), what is still queued is dropped,
// and so is whatever a Poster taken before then posts later: a worker that outlives its engine
// never calls into the next one. Work that throws is logged and the queue goes on.
#include <cstdint>
#include <functional>

namespace engine {

class MainThread {
 public:
  using Work = std::function<void()>;

  // A handle for a worker: it posts into the queue of the engine that was running when it was
  // taken, and its posts are dropped once that engine has ended.
  class Poster {
   public:
    void Post(Work work) const;
    // Runs on the first frame at least `seconds` of unscaled time after the frame that first
    // sees it (a delay counted from the next frame).
    void PostAfter(double seconds, Work work) const;

   private:
    friend class MainThread;
    explicit Poster(uint64_t generation) : generation_(generation) {}
    uint64_t generation_;
  };

  static Poster CurrentPoster();
  static void Post(Work work) { CurrentPoster().Post(std::move(work)); }
  static void PostAfter(double seconds, Work work) { CurrentPoster().PostAfter(seconds, std::move(work)); }
  // Main thread: runs `frames` frames from now (at least one), passing through the queue once a
  // frame, for a stand-in that answers after a number of frames.
  static void PostAfterFrames(int frames, Work work);

  // Main thread, once per frame (the engine loop): runs the work that is due.
  static void RunPending();
  // Main thread: drops everything queued and ends the current posters (the engine's start and end).
  static void Reset();
  // Main thread: work queued and not yet run, delayed work included.
  static size_t PendingCount();
};

}  // namespace engine
