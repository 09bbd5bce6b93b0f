// Files and small pieces of text, as the bake's sources need them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/bake/Job.h"

namespace bake {

std::string readFile(const fs::path& path);
void writeFile(const fs::path& path, std::string_view content);

std::string_view trim(std::string_view text);
// The trimmed pieces between separators, without the empty ones.
std::vector<std::string> split(std::string_view text, char separator);
// The pieces between blanks; single quotes keep a piece together.
std::vector<std::string> words(std::string_view text);

std::optional<double> parseNumber(std::string_view text);
// These throw on anything that is not a number.
double toNumber(std::string_view text);
std::vector<double> toNumbers(std::string_view text);
std::string formatNumber(double value);

// Calls `read` with each trimmed line that is neither blank nor a # comment, and adds the line's number to
// whatever it throws.
void forEachLine(std::string_view text, const std::function<void(std::string_view line)>& read);

}  // namespace bake
