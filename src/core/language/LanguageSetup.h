#pragma once
// The language the app starts in, run when the main menu and the game scene's screen start:
// the device's culture when a table serves it (else simplified Chinese in this edition), unless
// the save holds a language a table serves, which then wins; the result is stored in the save, so
// the language found at the first start stays until the player picks another one.
#include <string>

namespace core {

class LanguageSetup {
 public:
  // Returns the language switched to.
  static std::string SetupLanguage();
};

}  // namespace core
