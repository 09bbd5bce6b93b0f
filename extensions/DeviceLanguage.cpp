/*
 * Finds a code's place in the table by an exact match, so "de" gives 10 and "de-AT" gives
 * kEnglish.
 */
#include "extensions/DeviceLanguage.h"

#include <algorithm>

namespace game {

int languageIdOf(std::string_view code) {
    const auto found = std::ranges::find(LanguageCodeTable, code);
    return found == LanguageCodeTable.end() ? kEnglish : static_cast<int>(found - LanguageCodeTable.begin());
}

}  // namespace game
