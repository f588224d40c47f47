#pragma once
// What the beat clock tells its listeners (level controller, ball controller, music layers).
#include <cstdint>

namespace gameplay {

class IBeatListener {
 public:
  virtual ~IBeatListener() = default;
  virtual void Play(float beatLength) = 0;
  virtual void Stop() = 0;
  // The beat with this index was reached; beatTime = beatIndex x beat length.
  virtual void Beat(int32_t beatIndex, float beatTime) = 0;
  // The nearest beat is now this one (half a beat before it).
  virtual void EnteringBeat(int32_t beatIndex, float beatTime) = 0;
  // The nearest beat is no longer this one (half a beat after it).
  virtual void LeavingBeat(int32_t beatIndex, float beatTime) = 0;
};

}  // namespace gameplay
