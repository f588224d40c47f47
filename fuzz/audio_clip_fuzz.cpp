// Clip decoding on arbitrary bytes: it must never crash, and a clip it accepts must be whole
// (samples in range, a sane shape) and play through the mixer.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto clip = engine::AudioClip::Decode("fuzz", std::string_view(reinterpret_cast<const char*>(data), size));
  if (!clip) return 0;
  const auto& b = *clip->buffer();
  if (b.channels < 1 || b.frequency < 1 || b.data.size() % static_cast<size_t>(b.channels) != 0) std::abort();
  for (float v : b.data)
    if (!std::isfinite(v) || v < -1.0f || v > 1.0f) std::abort();
  static engine::AudioMixer mixer;
  mixer.Collect();
  mixer.Start({.clip = clip->buffer(), .pitch = 1.37f});
  float out[256 * 2];
  for (int i = 0; i < 4; ++i) mixer.Mix(out, 256);
  mixer.StopAll();
  mixer.Mix(out, 1);
  mixer.Collect();
  return 0;
}
