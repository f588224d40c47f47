/*
 * Checks a cipher that turns text into Base64 and back, refuses input it did not make, and takes
 * its key and IV from a JSON file named in an environment variable. The configuration is static
 * and shared by the process, so a change of the variable is followed by Reload before the calls
 * that should see it. The configuration test ends by unsetting the variable and reloading, which
 * gives later tests the usual key again.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "core/save/FixKeyEncryptor.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace {
using core::FixKeyEncryptor;

TEST(FixKeyEncryptor, RoundTripsAndRejectsWhatIsNotItsOwn) {
  const std::string text = "{\"a\":\"\xE4\xB8\xAD\"}";
  auto encrypted = FixKeyEncryptor::Encrypt(text);
  ASSERT_TRUE(encrypted);
  EXPECT_EQ(encrypted->size() % 4, 0u);
  EXPECT_EQ(encrypted->find('\n'), std::string::npos);
  EXPECT_EQ(FixKeyEncryptor::Encrypt(text), encrypted) << "the same key and IV everywhere";
  EXPECT_EQ(FixKeyEncryptor::Decrypt(*encrypted), text);
  EXPECT_EQ(FixKeyEncryptor::Decrypt(*encrypted + "\r\n"), text);
  EXPECT_EQ(FixKeyEncryptor::Decrypt(*FixKeyEncryptor::Encrypt("")), "");
  // The first three break Base64 itself: a length of 3, padding before the end, a foreign
  // character. The last two decode, but not into whole 16-byte blocks: cutting 4 characters takes
  // 3 bytes off the cipher text, and the other holds 17 bytes.
  for (const std::string& bad :
       {std::string("abc"), std::string("ab=c"), std::string("a*bc"), encrypted->substr(4),
        FixKeyEncryptor::ToBase64({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17})})
    EXPECT_FALSE(FixKeyEncryptor::Decrypt(bad)) << bad;
}

TEST(FixKeyEncryptor, Base64IsTheStandardAlphabetWithPadding) {
  struct Case {
    FixKeyEncryptor::Bytes bytes;
    const char* text;
  } cases[] = {
      {{}, ""}, {{'f'}, "Zg=="}, {{'f', 'o'}, "Zm8="}, {{'f', 'o', 'o'}, "Zm9v"}, {{0xFB, 0xFF}, "+/8="}};
  // 0xFB 0xFF splits into the 6-bit values 62, 63 and 60, giving '+', '/' and '8', so the two
  // symbols that differ in the URL-safe alphabet are covered.
  for (const auto& c : cases) {
    EXPECT_EQ(FixKeyEncryptor::ToBase64(c.bytes), c.text);
    EXPECT_EQ(FixKeyEncryptor::FromBase64(c.text), c.bytes);
  }
}

TEST(FixKeyEncryptor, KeyComesFromConfigurationAndIsNeverLogged) {
  testsupport::TempFolder folder;
  const auto file = folder / "cipher.json";
  const std::string key = "AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8=";
  std::ofstream(file) << R"({"key":")" << key << R"(","iv":"AAECAwQFBgcICQoLDA0ODw=="})";
  setenv("BRELLOQ_SAVE_CIPHER_FILE", file.c_str(), 1);
  FixKeyEncryptor::Reload();
  testsupport::LogCapture log;
  auto other = FixKeyEncryptor::Encrypt("same text");
  unsetenv("BRELLOQ_SAVE_CIPHER_FILE");
  FixKeyEncryptor::Reload();
  ASSERT_TRUE(other);
  EXPECT_NE(FixKeyEncryptor::Encrypt("same text"), other);
  // Decrypting under another key may fail, or give other text if the padding happens to fit, so
  // the check rules out just the original text.
  EXPECT_FALSE(FixKeyEncryptor::Decrypt(*other) == std::optional<std::string>("same text"));
  for (const auto& e : log.entries()) EXPECT_EQ(e.text.find(key), std::string::npos);

  // A configuration that cannot serve leaves the cipher off, said once, naming the file and why,
  // whatever the log switch says.
  std::filesystem::create_directory(folder / "a folder");
  struct Case {
    std::filesystem::path file;
    const char* text;  // written to the file unless empty
    const char* why;
  } cases[] = {
      {file, R"({"key":"c2hvcnQ=","iv":"AAECAwQFBgcICQoLDA0ODw=="})", "needs a Base64 32-byte key"},
      {file, "not json", "holds no \"key\" and \"iv\" texts"},
      {folder / "a folder", "", "cannot be read: it is a folder"},
      {folder / "missing", "", "cannot be read: no such file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    if (*c.text) std::ofstream(c.file) << c.text;
    setenv("BRELLOQ_SAVE_CIPHER_FILE", c.file.c_str(), 1);
    FixKeyEncryptor::Reload();
    // Opened after Reload, so the one error counted below comes from IsReady or Encrypt, and the
    // other of the two did not repeat it.
    testsupport::LogCapture errors;
    EXPECT_FALSE(FixKeyEncryptor::IsReady());
    EXPECT_FALSE(FixKeyEncryptor::Encrypt("x"));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors.entries()[0].level, engine::LogLevel::Error);
    EXPECT_NE(errors.entries()[0].text.find(c.file.string()), std::string::npos) << errors.entries()[0].text;
    EXPECT_NE(errors.entries()[0].text.find(c.why), std::string::npos) << errors.entries()[0].text;
  }
  unsetenv("BRELLOQ_SAVE_CIPHER_FILE");
  FixKeyEncryptor::Reload();
  EXPECT_TRUE(FixKeyEncryptor::IsReady());
}

}  // namespace
