/*
 * Every draw goes through Next, which takes an installed source if there is one and the shared
 * Mersenne Twister otherwise.
 */
#include "engine/Random.h"

namespace engine {
namespace {
std::mt19937& Generator() {
  static std::mt19937 gen{std::random_device{}()};
  return gen;
}
std::function<uint32_t()>& Source() {
  static std::function<uint32_t()> source;
  return source;
}
}  // namespace

uint32_t Random::Next() {
  return Source() ? Source()() : static_cast<uint32_t>(Generator()());
}

int Random::Range(int min, int max) {
  if (max <= min) return min;
  // Widened to 64 bits so that even INT_MIN to INT_MAX cannot overflow. Range(-5, 5) has span 10;
  // a draw of 23 gives -5 + 3 = -2.
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
  return static_cast<int>(min + static_cast<int64_t>(Next() % span));
}

float Random::value() {
  return static_cast<float>(Next() / 4294967295.0);
}
float Random::Range(float min, float max) {
  return min + (max - min) * value();
}
void Random::InitState(uint32_t seed) {
  Generator().seed(seed);
}
void Random::SetSource(std::function<uint32_t()> source) {
  Source() = std::move(source);
}

}  // namespace engine
