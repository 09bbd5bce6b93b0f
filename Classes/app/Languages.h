// The player's language, as a column of the translation table "MultiLanguage.plist".
#pragma once

#include <string>

namespace game {

// Sets `globals.LanguageID` to the player's stored choice or, without a usable one, to the device's language.
void resolveLanguage();

// The text for `key` in the player's language; failing that in English; failing that, the key itself.
// It stays valid for the rest of the run.
const char* RuvoMultiLanguageString(const std::string& key);

}  // namespace game
