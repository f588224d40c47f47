/*
 * Encrypts and decrypts save data with one configured key and IV. The public calls for both
 * directions end in Trans, which gets the key from Key; that reads the configuration on first use
 * and caches the outcome, failure included, until Reload. The text overloads wrap the cipher bytes
 * in Base64. Failures come back as an empty optional, so callers must test the result.
 */
#include "core/save/FixKeyEncryptor.h"

#include <openssl/evp.h>

#include <cstdlib>
#include <memory>
#include <mutex>
#include <stdexcept>

#include "core/logging/Logger.h"
#include "engine/AtomicFile.h"
#include "engine/Resources.h"
#include "platform/Base64.h"

namespace core {
namespace {
struct CipherKey {
  FixKeyEncryptor::Bytes key;  // 32 bytes
  FixKeyEncryptor::Bytes iv;   // 16 bytes
};

std::mutex g_keyMutex;
std::optional<CipherKey> g_key;
// Kept apart from g_key because an empty key can also mean that loading failed; without the flag
// each call would read the configuration and log the error again.
bool g_keyLoaded = false;

// The configuration's problems are said once, on the engine's log whatever the switches: without
// a key no save is read or written, which a player must be able to find out.
std::optional<CipherKey> ReadKey() {
  std::optional<nlohmann::ordered_json> config;
  std::string source = "the resource config/saveCipher";
  // A non-empty variable wins outright: when its file is unreadable or malformed, the packaged
  // resource is not tried instead.
  if (const char* file = std::getenv("BRELLOQ_SAVE_CIPHER_FILE"); file && *file) {
    source = std::string("the save cipher file ") + file + " (BRELLOQ_SAVE_CIPHER_FILE)";
    std::string why;
    auto text = engine::AtomicFile::Read(file, &why);
    if (!text) {
      engine::EngineLog::Error(source + " cannot be read: " + why + "; the save is neither read nor written");
      return std::nullopt;
    }
    // The false argument turns parse exceptions off; malformed text gives a discarded value,
    // config stays empty and the check below reports it.
    auto parsed = nlohmann::ordered_json::parse(*text, nullptr, false);
    if (!parsed.is_discarded()) config = std::move(parsed);
  } else {
    config = engine::Resources::LoadJson("config/saveCipher");
  }
  // is_object must come first, since looking up a text key in an array or number throws. An absent
  // key is inserted as null and then fails is_string.
  if (!config || !config->is_object() || !(*config)["key"].is_string() || !(*config)["iv"].is_string()) {
    engine::EngineLog::Error(source +
                             " is missing or holds no \"key\" and \"iv\" texts; the save is neither read "
                             "nor written");
    return std::nullopt;
  }
  auto key = FixKeyEncryptor::FromBase64((*config)["key"].get<std::string>());
  auto iv = FixKeyEncryptor::FromBase64((*config)["iv"].get<std::string>());
  // The cipher set-up in Trans receives bare pointers without lengths, so the sizes must be right
  // before a key is accepted.
  if (!key || key->size() != 32 || !iv || iv->size() != 16) {
    engine::EngineLog::Error(
        source + " needs a Base64 32-byte key and 16-byte IV; the save is neither read nor written");
    return std::nullopt;
  }
  return CipherKey{std::move(*key), std::move(*iv)};
}

// Returns a copy made under the lock, so a Reload on another thread cannot change the key in the
// middle of a cipher run.
std::optional<CipherKey> Key() {
  std::lock_guard lock(g_keyMutex);
  if (!g_keyLoaded) {
    g_key = ReadKey();
    g_keyLoaded = true;
  }
  return g_key;
}

struct CtxFree {
  void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};

// Runs the whole buffer through one cipher direction.
std::optional<FixKeyEncryptor::Bytes> Trans(const std::uint8_t* data, size_t size, bool encrypt) {
  auto key = Key();
  if (!key) return std::nullopt;
  // OpenSSL takes and reports lengths as int; the margin keeps the padded output length in range
  // as well.
  if (size > static_cast<size_t>(INT32_MAX - 64)) {
    Logger::LogException(std::runtime_error("FixKeyEncryptor: buffer too large"));
    return std::nullopt;
  }
  std::unique_ptr<EVP_CIPHER_CTX, CtxFree> ctx(EVP_CIPHER_CTX_new());
  if (!ctx || EVP_CipherInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, key->key.data(), key->iv.data(),
                                encrypt ? 1 : 0) != 1) {
    Logger::LogException(std::runtime_error("FixKeyEncryptor: cipher set-up failed"));
    return std::nullopt;
  }
  // Padding adds 1 to 16 bytes when encrypting, so the spare room suffices: 16 bytes in give 32
  // out, in a buffer of 48.
  FixKeyEncryptor::Bytes out(size + 32);
  int written = 0, final = 0;
  // Final writes behind what Update produced and, when decrypting, checks the padding. Encrypting
  // 5 bytes gives 0 from Update and 16 from Final, and the buffer of 37 is then cut to 16.
  if (EVP_CipherUpdate(ctx.get(), out.data(), &written, data, static_cast<int>(size)) != 1 ||
      EVP_CipherFinal_ex(ctx.get(), out.data() + written, &final) != 1) {
    Logger::LogException(
        std::runtime_error(encrypt ? "FixKeyEncryptor: encryption failed"
                                   : "FixKeyEncryptor: decryption failed (wrong padding or key)"));
    return std::nullopt;
  }
  out.resize(static_cast<size_t>(written + final));
  return out;
}

}  // namespace

std::string FixKeyEncryptor::ToBase64(const Bytes& bytes) {
  return platform::ToBase64(bytes);
}

std::optional<FixKeyEncryptor::Bytes> FixKeyEncryptor::FromBase64(std::string_view text) {
  return platform::FromBase64(text);
}

std::optional<std::string> FixKeyEncryptor::Encrypt(std::string_view text) {
  auto encrypted = Trans(reinterpret_cast<const std::uint8_t*>(text.data()), text.size(), true);
  if (!encrypted) return std::nullopt;
  return ToBase64(*encrypted);
}

std::optional<std::string> FixKeyEncryptor::Decrypt(std::string_view base64) {
  auto bytes = FromBase64(base64);
  if (!bytes) {
    Logger::LogException(std::runtime_error("FixKeyEncryptor: the text is not Base64"));
    return std::nullopt;
  }
  auto plain = Trans(bytes->data(), bytes->size(), false);
  if (!plain) return std::nullopt;
  // Built from the byte range, so zero bytes inside the text do not end it early.
  return std::string(plain->begin(), plain->end());
}

std::optional<FixKeyEncryptor::Bytes> FixKeyEncryptor::Encrypt(const Bytes& bytes) {
  return Trans(bytes.data(), bytes.size(), true);
}

std::optional<FixKeyEncryptor::Bytes> FixKeyEncryptor::Decrypt(const Bytes& bytes) {
  return Trans(bytes.data(), bytes.size(), false);
}

bool FixKeyEncryptor::IsReady() {
  return Key().has_value();
}

// Needed after a configuration change even when the earlier load failed, because that failure is
// cached too.
void FixKeyEncryptor::Reload() {
  std::lock_guard lock(g_keyMutex);
  g_key.reset();
  g_keyLoaded = false;
}

}  // namespace core
