/*
 * Joins names to two folders and reads or replaces whole files there. open() must come first,
 * since locate() and writablePath() only append to the absolute folders it stored. Writes go to a
 * draft that is then renamed over the target, and every failure to save ends in
 * reportUnwritable(), which warns once until the next open().
 */
#include "engine/storage/Files.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>

#include "engine/core/Log.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

bool writeToDisk(const fs::path& path, std::string_view bytes) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    // The order matters: fsync only covers what fflush has already handed to the system. Without
    // it, the rename in write() could reach the disk before the bytes do.
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() &&
                         std::fflush(file) == 0 && fsync(fileno(file)) == 0;
    // Closing comes first in the expression so that the file is closed even when the writing
    // failed.
    return std::fclose(file) == 0 && written;
}

}  // namespace

void Files::open(const fs::path& assetFolder, const fs::path& writableFolder) {
    std::error_code error;
    assetFolder_ = fs::absolute(assetFolder, error);
    writableFolder_ = fs::absolute(writableFolder, error);
    reportedUnwritable_ = false;
    fs::create_directories(writableFolder_, error);
    if (error) reportUnwritable(error.message());
}

fs::path Files::locate(std::string_view name) const {
    // Appending an absolute path replaces the folder, which is how a result of writablePath()
    // passes through unchanged.
    return assetFolder_ / name;
}

bool Files::exists(std::string_view name) const {
    std::error_code error;
    return fs::is_regular_file(locate(name), error);
}

std::optional<std::string> Files::read(std::string_view name) const {
    const fs::path path = locate(name);
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error) {
        reportMissing(name);
        return std::nullopt;
    }
    std::string bytes(size, '\0');
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) {
        reportMissing(name, "cannot be read");
        return std::nullopt;
    }
    return bytes;
}

std::string Files::writablePath(std::string_view name) const {
    return writableFolder_ / name;
}

bool Files::write(std::string_view name, std::string_view bytes) {
    const std::string path = writablePath(name);
    // The draft lies beside its target, so the rename stays within one file system and swaps the
    // files in a single step.
    const std::string draft = path + ".new";
    if (writeToDisk(draft, bytes) && std::rename(draft.c_str(), path.c_str()) == 0) return true;
    reportUnwritable(std::strerror(errno));
    unlink(draft.c_str());
    return false;
}

void Files::reportUnwritable(std::string_view reason) {
    if (reportedUnwritable_) return;
    reportedUnwritable_ = true;
    logWarning("cannot save in \"{}\" ({}); progress lasts until the game is closed",
               writableFolder_.string(), reason);
}

Files& files() {
    static Files instance;
    return instance;
}

}  // namespace engine
