/*
 * Turns one line of text into one typed command, or into nothing for blank lines and notes.
 * parseCommand splits off the name, then picks the helper that reads the remaining text. The
 * helpers work on views into the caller's line, and text that a command keeps is copied into it,
 * so the result may outlive the line. Malformed input ends in a ScriptError whose message quotes
 * the bad text or says what is needed.
 */
#include "tools/playtest/Script.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <map>
#include <vector>

namespace playtest {
namespace {

constexpr double kFramesPerSecond = 60;

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    return text;
}

// Splits off the first word; `rest` keeps what follows, trimmed.
std::string_view firstWord(std::string_view text, std::string_view& rest) {
    std::size_t end = 0;
    while (end < text.size() && !isSpace(text[end])) ++end;
    // `text` is a copy of the view, so `rest` may be the very variable the caller passed in, as
    // words() does.
    rest = trimmed(text.substr(end));
    return text.substr(0, end);
}

// Expects trimmed text: a leading space would yield an empty first word. Each pass leaves a
// trimmed remainder, so runs of spaces add no empty words.
std::vector<std::string_view> words(std::string_view text) {
    std::vector<std::string_view> found;
    while (!text.empty()) found.push_back(firstWord(text, text));
    return found;
}

double number(std::string_view word, std::string_view what) {
    double value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // from_chars stops quietly at the first character it can't use, so "12px" is caught only by
    // the `end` check. It also accepts "inf" and "nan", hence isfinite.
    if (error != std::errc{} || end != word.data() + word.size() || !std::isfinite(value)) {
        throw ScriptError(fmt::format("{} must be a number, not \"{}\"", what, word));
    }
    return value;
}

int finger(std::string_view word) {
    int value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc{} || end != word.data() + word.size() || value < 0) {
        throw ScriptError(fmt::format("a finger must be a whole number from 0, not \"{}\"", word));
    }
    return value;
}

void expectNothing(std::string_view name, std::string_view rest) {
    if (!rest.empty()) throw ScriptError(fmt::format("{} takes nothing, not \"{}\"", name, rest));
}

std::string_view required(std::string_view name, std::string_view rest, std::string_view what) {
    if (rest.empty()) throw ScriptError(fmt::format("{} needs {}", name, what));
    return rest;
}

Command touch(std::string_view name, engine::TouchPhase phase, std::string_view rest) {
    const std::vector<std::string_view> parts = words(rest);
    if (parts.size() < 2 || parts.size() > 3) throw ScriptError(fmt::format("{} needs X Y [FINGER]", name));
    return TouchCommand{
        .phase = phase,
        .location = {static_cast<float>(number(parts[0], "X")), static_cast<float>(number(parts[1], "Y"))},
        .finger = parts.size() == 3 ? finger(parts[2]) : 0};
}

// Rounds to the nearest whole frame: "0.5" gives 30 frames, and "0.001" gives 0.
Command wait(std::string_view rest) {
    const double seconds = number(required("wait", rest, "SECONDS"), "SECONDS");
    const double frames = std::round(seconds * kFramesPerSecond);
    // Must come before the cast, because converting a double that is out of int's range is
    // undefined.
    if (frames < 0 || frames > std::numeric_limits<int>::max()) {
        throw ScriptError(fmt::format("cannot wait {} seconds", rest));
    }
    return Wait{static_cast<int>(frames)};
}

Command set(std::string_view rest) {
    std::string_view valueText;
    const std::string_view key = firstWord(required("set", rest, "KEY VALUE"), valueText);
    // The value is the whole remainder of the line, so a quoted text may hold spaces. With
    // exceptions off, bad or absent JSON comes back as discarded and is reported as a ScriptError.
    nlohmann::json value = nlohmann::json::parse(valueText, nullptr, false);
    if (value.is_discarded()) throw ScriptError(fmt::format("set needs a JSON VALUE, not \"{}\"", valueText));
    const bool fitsAnInt = value.is_number_integer() && value >= std::numeric_limits<int>::min() &&
                           value <= std::numeric_limits<int>::max();
    // Null, arrays and objects are refused. So is 3000000000, which is past int's range, while
    // 3000000000.0 passes as a float.
    if (!value.is_boolean() && !value.is_string() && !value.is_number_float() && !fitsAnInt) {
        throw ScriptError(fmt::format("a stored value is a flag, a number or a text, not {}", valueText));
    }
    return Set{std::string(key), std::move(value)};
}

}  // namespace

std::optional<Command> parseCommand(std::string_view line) {
    line = trimmed(line);
    // A '#' counts only at the start: "wait 1 # pause" fails, since "1 # pause" is not a number.
    if (line.empty() || line.front() == '#') return std::nullopt;
    std::string_view rest;
    const std::string_view name = firstWord(line, rest);

    using enum engine::TouchPhase;
    static const std::map<std::string_view, engine::TouchPhase> phases{
        {"down", kBegan}, {"move", kMoved}, {"up", kEnded}, {"cancel", kCancelled}};
    if (const auto phase = phases.find(name); phase != phases.end()) return touch(name, phase->second, rest);
    if (name == "wait") return wait(rest);
    if (name == "set") return set(rest);
    if (name == "banner") return Banner{std::string(required(name, rest, "TEXT"))};
    if (name == "shot") return Shot{std::string(required(name, rest, "FILE"))};

    // Generic because each command without arguments is its own type; the return type converts it
    // to the variant.
    const auto bare = [&](auto command) -> Command {
        expectNothing(name, rest);
        return command;
    };
    if (name == "back") return bare(Back{});
    if (name == "background") return bare(Background{});
    if (name == "foreground") return bare(Foreground{});
    if (name == "keys") return bare(Keys{});
    if (name == "nodes") return bare(Nodes{});
    throw ScriptError(fmt::format("no such command: \"{}\"", name));
}

}  // namespace playtest
