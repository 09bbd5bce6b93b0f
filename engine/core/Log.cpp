/*
 * Writes messages to standard error and tells an observer of missing things, remembering the names
 * already logged so that repeated requests do not flood the log.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>

namespace engine {
namespace {

MissingObserver missingObserver;
std::set<std::string, std::less<>> loggedNames;

}  // namespace

void logLine(std::string_view line) {
    std::fputs(fmt::format("quillora: {}\n", line).c_str(), stderr);
}

bool debugLogEnabled() {
    return std::getenv("QUILLORA_DEBUG") != nullptr;
}

void reportMissing(std::string_view name, std::string_view reason) {
    // emplace() tells whether the name is new, so a second reason for the same name is not logged.
    if (loggedNames.emplace(name).second) logWarning("\"{}\": {}", name, reason);
    if (missingObserver) missingObserver(name);
}

void setMissingObserver(MissingObserver observer) {
    missingObserver = std::move(observer);
    loggedNames.clear();
}

}  // namespace engine
