#include "engine/platform/Environment.h"

#include <algorithm>
#include <cctype>

namespace engine {
namespace {

bool allOf(std::string_view text, int (*test)(int)) {
    return std::ranges::all_of(text, [&](char c) { return test(static_cast<unsigned char>(c)) != 0; });
}

std::string transformed(std::string_view text, int (*change)(int)) {
    std::string result(text);
    for (char& c : result) c = static_cast<char>(change(static_cast<unsigned char>(c)));
    return result;
}

std::string withSlash(std::string folder) {
    if (folder.empty() || folder.back() != '/') folder += '/';
    return folder;
}

}  // namespace

std::string languageTag(std::string_view language, std::string_view country) {
    if (language.size() < 2 || language.size() > 3 || !allOf(language, isalpha)) return {};
    std::string tag = transformed(language, tolower);
    // A region is two letters or three digits; anything else is left out rather than passed on.
    const bool region =
        (country.size() == 2 && allOf(country, isalpha)) || (country.size() == 3 && allOf(country, isdigit));
    if (region) tag += "-" + transformed(country, toupper);
    return tag;
}

std::string picturesFolderFrom(std::string_view userDirs, std::string_view home) {
    constexpr std::string_view kKey = "XDG_PICTURES_DIR=";
    std::string folder = std::string(home) + "/Pictures";
    while (!userDirs.empty()) {
        const std::size_t end = std::min(userDirs.find('\n'), userDirs.size());
        std::string_view line = userDirs.substr(0, end);
        userDirs.remove_prefix(std::min(end + 1, userDirs.size()));
        while (!line.empty() && std::isspace(static_cast<unsigned char>(line.front()))) line.remove_prefix(1);
        if (!line.starts_with(kKey)) continue;
        line.remove_prefix(kKey.size());
        // The value is quoted, and is either absolute or starts at the home folder.
        if (line.size() < 2 || line.front() != '"') continue;
        line = line.substr(1, line.find('"', 1) - 1);
        if (line.starts_with("$HOME")) {
            folder = std::string(home) + std::string(line.substr(5));
        } else if (line.starts_with('/')) {
            folder = line;
        }
    }
    // The list names the home folder itself when the user has no Pictures folder; a picture is then
    // better kept in one of that name than strewn over the home folder.
    if (withSlash(folder) == withSlash(std::string(home))) folder = std::string(home) + "/Pictures";
    return withSlash(std::move(folder));
}

}  // namespace engine
