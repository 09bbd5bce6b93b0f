/*
 * Reads and writes whole files, and cuts text into pieces, numbers and lines. The strict number
 * parser is the base of the throwing variants, and the line reader puts the line's number in front
 * of an Error from its callback, so that a message can be traced to its source.
 */
#include "tools/bake/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

namespace bake {
namespace {
constexpr std::string_view kBlanks = " \t\r\n";
}

std::string readFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw Error("cannot read " + path.string());
    std::ostringstream content;
    // An empty file sets the fail bit of `content` here, but the result is still an empty string.
    content << file.rdbuf();
    return std::move(content).str();
}

void writeFile(const fs::path& path, std::string_view content) {
    std::ofstream file(path, std::ios::binary);
    file << content;
    // Closing flushes the buffer, so the check below also sees a write that fails late, as on a
    // full disk.
    file.close();
    if (!file) throw Error("cannot write " + path.string());
}

std::string_view trim(std::string_view text) {
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == text.npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (size_t start = 0; start < text.size();) {
        // After the last separator, find gives npos, which min turns into the end of the text.
        const size_t end = std::min(text.find(separator, start), text.size());
        if (const auto piece = trim(text.substr(start, end - start)); !piece.empty())
            pieces.emplace_back(piece);
        start = end + 1;
    }
    return pieces;
}

std::vector<std::string> words(std::string_view text) {
    std::vector<std::string> pieces;
    for (text = trim(text); !text.empty();) {
        // A quote counts just at the start of a piece: 'b c' gives one piece without its quotes,
        // and '' gives an empty one.
        const bool quoted = text.front() == '\'';
        if (quoted) text.remove_prefix(1);
        const size_t end = quoted ? text.find('\'') : text.find_first_of(kBlanks);
        if (quoted && end == text.npos) throw Error(fmt::format("unclosed quote in '{}", text));
        pieces.emplace_back(text.substr(0, end));
        text = end == text.npos ? "" : trim(text.substr(end + 1));
    }
    return pieces;
}

std::optional<double> parseNumber(std::string_view text) {
    text = trim(text);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be used up, so "12px" and "" give nothing, and neither do inf and nan.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return {};
    return value;
}

double toNumber(std::string_view text) {
    if (const auto value = parseNumber(text)) return *value;
    throw Error(fmt::format("\"{}\" is not a number", text));
}

std::vector<double> toNumbers(std::string_view text) {
    // Commas count as blanks, so "1,2 3" gives three numbers. Empty text gives an empty list.
    std::string blanked(text);
    std::ranges::replace(blanked, ',', ' ');
    std::vector<double> numbers;
    for (const auto& word : words(blanked)) numbers.push_back(toNumber(word));
    return numbers;
}

std::string formatNumber(double value) {
    if (!std::isfinite(value)) throw Error("the result is not a finite number");
    // Adding zero turns -0 into 0.
    return fmt::format("{}", std::round(value * 1e5) / 1e5 + 0.0);
}

void forEachLine(std::string_view text, const std::function<void(std::string_view)>& read) {
    std::istringstream lines{std::string(text)};
    int number = 0;
    for (std::string raw; std::getline(lines, raw);) {
        // Counts skipped lines too, so the number is the one that an editor shows.
        ++number;
        const auto line = trim(raw);
        if (line.empty() || line.front() == '#') continue;
        try {
            read(line);
        } catch (const Error& error) {
            throw Error(fmt::format("line {}: {}", number, error.what()));
        }
    }
}

}  // namespace bake
