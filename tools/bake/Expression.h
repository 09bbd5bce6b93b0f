// The variables and `{...}` expressions of drawings; docs/assets.md lists what they can do.
#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>

namespace bake {

using Variables = std::map<std::string, std::string, std::less<>>;

// Variables that hide those of an enclosing scope.
struct Scope {
    const Scope* outer = nullptr;
    Variables variables;

    const std::string* find(std::string_view name) const;
};

std::string evaluate(std::string_view expression, const Scope& scope);
bool isTrue(std::string_view expression, const Scope& scope);
// Replaces each `{expression}` and `var(--name, fallback)` in the text by its value.
std::string substitute(std::string_view text, const Scope& scope);

// Red, green, blue and alpha from 0 to 1, of "#rgb", "#rrggbb" or "#rrggbbaa".
std::array<double, 4> parseColor(std::string_view text);

}  // namespace bake
