#pragma once
// The save file cipher: AES-256-CBC with PKCS7 padding, the result as standard Base64 (no line
// breaks). Key and IV are the same on every installation, so that every installation and every
// cloud copy reads every save; they come from the configuration resource "config/saveCipher"
// ({"key": Base64 of 32 bytes, "iv": Base64 of 16 bytes}) or from the file that the environment
// variable BRELLOQ_SAVE_CIPHER_FILE names. They are never logged. Safe to call from any thread.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace core {

class FixKeyEncryptor {
 public:
  using Bytes = std::vector<std::uint8_t>;

  // Base64 of the encrypted UTF-8 bytes; nothing (and a logged reason) on any error.
  static std::optional<std::string> Encrypt(std::string_view text);
  // Base64 decoding (white space ignored), decryption; nothing on bad Base64, bad padding or no key.
  static std::optional<std::string> Decrypt(std::string_view base64);
  static std::optional<Bytes> Encrypt(const Bytes& bytes);
  static std::optional<Bytes> Decrypt(const Bytes& bytes);

  // Whether a key and IV are configured; without them nothing can be read or written.
  static bool IsReady();
  // Forgets the loaded key so the next use reads the configuration again.
  static void Reload();

  static std::string ToBase64(const Bytes& bytes);
  static std::optional<Bytes> FromBase64(std::string_view text);
};

}  // namespace core
