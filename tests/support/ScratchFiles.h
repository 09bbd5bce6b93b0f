// For tests that bring their own small files: makes one temporary folder both the assets and the writable
// folder.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/TempFolder.h"

namespace engine {

class ScratchFiles : public ::testing::Test {
protected:
    ScratchFiles() {
        files().open(folder.path(), folder.path());
        setMissingObserver([this](std::string_view name) { missing.emplace_back(name); });
    }
    ~ScratchFiles() override { setMissingObserver({}); }

    TempFolder folder;
    std::vector<std::string> missing;
};

// What `action` writes to the log.
inline std::string logOf(const auto& action) {
    ::testing::internal::CaptureStderr();
    action();
    return ::testing::internal::GetCapturedStderr();
}

}  // namespace engine
