// The player's language, as a column of the translation table "MultiLanguage.plist".
#pragma once

#include <string>
#include <string_view>

namespace game {

// "pt" of "pt-BR" or "pt_BR.UTF-8".
std::string_view languagePart(std::string_view locale);
// The number of the host's device language in the code table; English when the table lacks it.
int deviceLanguageId();

// Sets `globals.LanguageID` to the player's stored choice or, without a usable one, to the device's language.
void resolveLanguage();

// The text for `key` in the player's language; failing that in English; failing that, the key itself.
// It stays valid for the rest of the run.
const char* RuvoMultiLanguageString(const std::string& key);

}  // namespace game
