#include "platform/net/BlowfishCipher.h"

// The low-level Blowfish calls are marked deprecated in OpenSSL 3; the cipher lives on only
// there, outside the default provider's EVP table.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/blowfish.h>
#include <openssl/rand.h>

#include <algorithm>
#include <random>

#include "platform/NetworkSettings.h"

namespace Project::Net {

struct BlowfishCipher::Schedule {
  BF_KEY key;
};

BlowfishCipher::BlowfishCipher(const std::string& key) : schedule_(std::make_unique<Schedule>()) {
  if (!key.empty()) {
    BF_set_key(&schedule_->key, static_cast<int>(std::min<size_t>(key.size(), 56)),
               reinterpret_cast<const unsigned char*>(key.data()));
    keyed_ = true;
  }
  if (RAND_bytes(iv_.data(), static_cast<int>(iv_.size())) != 1) {
    std::random_device device;
    for (auto& b : iv_) b = static_cast<uint8_t>(device());
  }
}

BlowfishCipher::~BlowfishCipher() = default;

std::string BlowfishCipher::ConfiguredKey() {
  return platform::NetworkSetting("Network.CipherKey", "netCipherKey");
}

}  // namespace Project::Net
