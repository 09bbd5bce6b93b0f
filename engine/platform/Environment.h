// What the desktop says of its user, read from the texts it is said in: the language of a locale, and the
// Pictures folder that the user's folder list names.
#pragma once

#include <string>
#include <string_view>

namespace engine {

// "pt" and "br" give "pt-BR". Empty when `language` is no language code, as the "C" locale's is not.
std::string languageTag(std::string_view language, std::string_view country);

// The Pictures folder that a user-dirs file names, ending in a slash; "$HOME/Pictures/" when it names none.
std::string picturesFolderFrom(std::string_view userDirs, std::string_view home);

}  // namespace engine
