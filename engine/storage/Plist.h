// Property lists in XML, and the "{x, y}" texts in which they hold geometry. Neither depends on the locale.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

// One value of a property list. Looking up what is not there gives an empty value, whose `as...` functions
// answer with the fallback, so lookups can be chained: `plist["bodies"]["pan"]["mass"].asFloat(1)`.
class Plist {
public:
    // The root value of a file. One that is absent or damaged is reported missing.
    static std::optional<Plist> load(std::string_view file);
    static std::optional<Plist> parse(std::string_view xml);

    bool exists() const { return exists_; }
    const Plist& operator[](std::string_view key) const;
    const Plist& operator[](std::size_t index) const;
    // The elements of an array or the values of a dictionary, in the file's order.
    const std::vector<Plist>& items() const { return items_; }
    // The key under which a dictionary holds this value.
    const std::string& key() const { return key_; }

    const std::string& asString() const { return text_; }
    float asFloat(float fallback = 0) const;
    int asInt(int fallback = 0) const;
    bool asBool(bool fallback = false) const;

private:
    friend struct PlistReader;

    bool exists_ = false;
    std::string key_;
    std::string text_;
    std::vector<Plist> items_;
};

// These two answer with zeros for a text that is not "{x, y}" or "{{x, y}, {width, height}}".
Vec2 pointFromString(std::string_view text);
Rect rectFromString(std::string_view text);

}  // namespace engine
