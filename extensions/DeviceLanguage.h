// The device languages that the game tells apart. A language's number is its place in this table.
#pragma once

#include <array>
#include <string_view>

namespace game {

constexpr auto LanguageCodeTable = std::to_array<std::string_view>({
    "ad", "af", "ar", "be", "bg", "bn", "bs", "ca", "cs", "da", "de", "el", "em", "en",
    "eo", "es", "et", "fa", "fi", "fr", "he", "hi", "hr", "hu", "id", "it", "ja", "ka",
    "kn", "ko", "lt", "lv", "mk", "mr", "nl", "no", "pa", "pl", "pt", "px", "ro", "ru",
    "sk", "sl", "sq", "sr", "sv", "ta", "te", "th", "tr", "uk", "ur", "vi", "zh",
});
constexpr int kLanguageCount = LanguageCodeTable.size();
constexpr int kEnglish = 13;

// English for a code that the table lacks.
int languageIdOf(std::string_view code);

}  // namespace game
