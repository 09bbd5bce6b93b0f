// The lines of a .rig file, split into words. Every complaint names the file and the line.
#pragma once

#include <filesystem>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"

namespace bake {

using Settings = std::map<std::string, std::string>;

struct Statement {
    std::filesystem::path file;
    int line = 0;
    std::vector<std::string> words;  // never empty

    [[noreturn]] void fail(const std::string& reason) const;

    const std::string& keyword() const { return words.front(); }
    const std::string& word(std::size_t index) const;
    std::span<const std::string> wordsFrom(std::size_t index) const;
    void allowWords(std::size_t count) const;
    // The NAME=VALUE words from `index` on.
    Settings optionsFrom(std::size_t index) const;
    // Removes an option and gives its value.
    static std::string take(Settings& options, const std::string& name, const std::string& fallback);
    void rejectLeftovers(const Settings& options) const;

    float number(std::string_view text) const;
    float positive(std::string_view text) const;
    // Seconds, or a percentage of `length`.
    float time(std::string_view text, float length) const;
    engine::Vec2 pair(std::string_view text) const;
    // "X,Y", or one number for both.
    engine::Vec2 factors(std::string_view text) const;
};

// A file that a statement names: beside the statement's own file, or else under `assets`.
std::filesystem::path fileNamedBy(const Statement& statement, const std::filesystem::path& assets);

// With each `include` replaced by that file's statements.
std::vector<Statement> readStatements(const std::filesystem::path& file, const std::filesystem::path& assets);

}  // namespace bake
