/*
 * Reads script files into statements, then gives parsers the means to check and convert the words.
 * Reading goes line by line and recurses at each include, so included statements land exactly
 * where the include stood and keep their own file and line. The conversions and checks report
 * through fail(), which throws; callers therefore need no error paths.
 */
#include "tools/bake/rig/Statement.h"

#include <fmt/core.h>

#include <sstream>

#include "tools/bake/Text.h"

namespace bake {
namespace {

// Limits nesting, not repetition: a cycle runs until this depth and then fails, while a file
// included twice side by side simply contributes its statements twice.
constexpr int kDeepestInclude = 16;

void splitInto(Statement& statement, std::string_view line) {
    auto& words = statement.words;
    bool inWord = false;
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (!quoted && std::isspace(static_cast<unsigned char>(c))) {
            inWord = false;
            continue;
        }
        if (!inWord) {
            // A # at the start of a word begins a comment, except as the third word of a color
            // statement: in "color arm #ff0000 # red" the first # is kept and the second ends the
            // line. Inside a word, as in a#b, it is an ordinary character.
            const bool colourIsDue = words.size() == 2 && words[0] == "color";
            if (c == '#' && !colourIsDue) break;
            words.emplace_back();
            inWord = true;
        }
        if (c == '"') {
            // Quotes are dropped but may open anywhere in a word, so name="a b" is the single word
            // name=a b, and "" is an empty word.
            quoted = !quoted;
        } else {
            words.back() += c;
        }
    }
    if (quoted) statement.fail("a quotation mark is not closed");
}

void readInto(std::vector<Statement>& statements, const fs::path& file, const fs::path& assets, int depth) {
    std::istringstream stream(readFile(file));
    int number = 0;
    for (std::string line; std::getline(stream, line);) {
        Statement statement{file, ++number};
        splitInto(statement, line);
        // Skipping blank and comment lines here is what lets keyword() take the first word
        // unchecked. They have been counted already, so line numbers stay right.
        if (statement.words.empty()) continue;
        if (statement.keyword() != "include") {
            statements.push_back(std::move(statement));
        } else if (depth < kDeepestInclude) {
            readInto(statements, fileNamedBy(statement, assets), assets, depth + 1);
        } else {
            statement.fail("the file includes itself");
        }
    }
}

}  // namespace

void Statement::fail(const std::string& reason) const {
    throw Error(fmt::format("{}:{}: {}", file.filename().string(), line, reason));
}

const std::string& Statement::word(std::size_t index) const {
    if (index >= words.size()) fail(fmt::format("\"{}\" needs more after it", keyword()));
    return words[index];
}

std::span<const std::string> Statement::wordsFrom(std::size_t index) const {
    // Called for its check alone: at least one word must exist from the index on.
    word(index);
    return std::span(words).subspan(index);
}

void Statement::allowWords(std::size_t count) const {
    if (words.size() > count) fail(fmt::format("unexpected \"{}\"", words[count]));
}

Settings Statement::optionsFrom(std::size_t index) const {
    Settings options;
    for (; index < words.size(); ++index) {
        // Only the first = separates, so a=b=c gives the option a the value b=c.
        const auto equals = words[index].find('=');
        if (equals == std::string::npos) fail(fmt::format("expected NAME=VALUE, not \"{}\"", words[index]));
        if (!options.emplace(words[index].substr(0, equals), words[index].substr(equals + 1)).second) {
            fail(fmt::format("\"{}\" is given twice", words[index].substr(0, equals)));
        }
    }
    return options;
}

std::string Statement::take(Settings& options, const std::string& name, const std::string& fallback) {
    // Extracting the option marks it as understood. Take every known option before calling
    // rejectLeftovers, which treats whatever remains as unknown.
    const auto option = options.extract(name);
    return option ? option.mapped() : fallback;
}

void Statement::rejectLeftovers(const Settings& options) const {
    if (!options.empty()) fail(fmt::format("unknown option \"{}\"", options.begin()->first));
}

float Statement::number(std::string_view text) const {
    const auto value = parseNumber(text);
    if (!value) fail(fmt::format("\"{}\" is not a number", text));
    return static_cast<float>(*value);
}

float Statement::positive(std::string_view text) const {
    const float value = number(text);
    if (value <= 0) fail(fmt::format("{} must be more than 0", text));
    return value;
}

float Statement::time(std::string_view text, float length) const {
    const float value =
        text.ends_with('%') ? number(text.substr(0, text.size() - 1)) / 100 * length : number(text);
    if (value < 0) fail(fmt::format("the time {} is negative", text));
    return value;
}

engine::Vec2 Statement::pair(std::string_view text) const {
    const auto comma = text.find(',');
    if (comma == std::string_view::npos) fail(fmt::format("expected X,Y, not \"{}\"", text));
    return {number(text.substr(0, comma)), number(text.substr(comma + 1))};
}

engine::Vec2 Statement::factors(std::string_view text) const {
    return text.find(',') == std::string_view::npos ? engine::Vec2{number(text), number(text)} : pair(text);
}

fs::path fileNamedBy(const Statement& statement, const fs::path& assets) {
    statement.allowWords(2);
    // The order matters: a file beside the script wins over one of the same name under the assets.
    for (const fs::path& folder : {statement.file.parent_path(), assets}) {
        if (fs::is_regular_file(folder / statement.word(1))) return folder / statement.word(1);
    }
    statement.fail(fmt::format("there is no file \"{}\"", statement.word(1)));
}

std::vector<Statement> readStatements(const fs::path& file, const fs::path& assets) {
    std::vector<Statement> statements;
    readInto(statements, file, assets, 0);
    return statements;
}

}  // namespace bake
