// The playtest's commands, one a line, as read from a script or a pipe.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/Geometry.h"
#include "engine/input/Touch.h"

namespace playtest {

// Runs that many frames.
struct Wait {
    int frames = 0;
};
// Delivers the touch, then runs one frame.
struct TouchCommand {
    engine::TouchPhase phase = engine::TouchPhase::kBegan;
    engine::Vec2 location;
    int finger = 0;
};
struct Back {};
struct Background {};
struct Foreground {};
// The view-scale callback, with the text that the banner passes.
struct Banner {
    std::string text;
};
// Writes a stored value; `value` is a flag, a number or a text.
struct Set {
    std::string key;
    nlohmann::json value;
};
struct Keys {};
struct Nodes {};
struct Shot {
    std::string file;
};

using Command =
    std::variant<Wait, TouchCommand, Back, Background, Foreground, Banner, Set, Keys, Nodes, Shot>;

// A line that cannot be read, and why.
class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Nothing for an empty line or a note (a line that starts with '#').
std::optional<Command> parseCommand(std::string_view line);

}  // namespace playtest
