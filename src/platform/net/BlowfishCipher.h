#pragma once
// The cipher object a connection carries: a Blowfish key schedule made from the key text of the
// setting "Network.CipherKey" (default in "config/network") and an initialisation vector drawn at
// random, which the peer may replace. The protocol sends and receives every byte in the clear;
// the object only holds the key and the vector for the connection's GetIV and SetupKey.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace Project::Net {

class BlowfishCipher {
 public:
  static constexpr size_t kIvBytes = 8;
  using Iv = std::array<uint8_t, kIvBytes>;

  explicit BlowfishCipher(const std::string& key);
  ~BlowfishCipher();
  BlowfishCipher(const BlowfishCipher&) = delete;
  BlowfishCipher& operator=(const BlowfishCipher&) = delete;

  // The key text of the setting, or of the packaged default.
  static std::string ConfiguredKey();

  const Iv& iv() const { return iv_; }
  void SetIv(const Iv& iv) { iv_ = iv; }
  bool keyed() const { return keyed_; }

 private:
  struct Schedule;
  std::unique_ptr<Schedule> schedule_;
  Iv iv_{};
  bool keyed_ = false;
};

}  // namespace Project::Net
