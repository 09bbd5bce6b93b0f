// One-line messages on standard error, and the report of things that were asked for and do not exist.
#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace engine {

void logLine(std::string_view line);

template <typename... Args>
void logWarning(fmt::format_string<Args...> format, Args&&... args) {
    logLine(fmt::format(format, std::forward<Args>(args)...));
}

// Traces for developers, shown only while the environment variable QUILLORA_DEBUG is set.
bool debugLogEnabled();

template <typename... Args>
void logDebug(fmt::format_string<Args...> format, Args&&... args) {
    if (debugLogEnabled()) logLine(fmt::format(format, std::forward<Args>(args)...));
}

// A file, bone or animation is missing or unusable. Logs each name once; the observer hears every report.
void reportMissing(std::string_view name, std::string_view reason = "not found");

using MissingObserver = std::function<void(std::string_view name)>;
// Also forgets which names have been logged.
void setMissingObserver(MissingObserver observer);

}  // namespace engine
