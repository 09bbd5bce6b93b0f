// The two folders that the game knows: its read-only assets and the player's writable data.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Files {
public:
    // Creates the writable folder if need be.
    void open(const std::filesystem::path& assetFolder, const std::filesystem::path& writableFolder);

    // Wherever a `name` is read, it is an asset's file name or an absolute path such as writablePath() gives.
    std::filesystem::path locate(std::string_view name) const;
    bool exists(std::string_view name) const;
    // The whole file. One that cannot be read is reported missing.
    std::optional<std::string> read(std::string_view name) const;

    // The absolute path of `name` in the writable folder.
    std::string writablePath(std::string_view name) const;
    // Replaces `name` in the writable folder (or at an absolute path), completely or not at all.
    bool write(std::string_view name, std::string_view bytes);
    // Tells the player, once, that nothing can be saved.
    void reportUnwritable(std::string_view reason);

private:
    std::filesystem::path assetFolder_;
    std::filesystem::path writableFolder_;
    bool reportedUnwritable_ = false;
};

Files& files();

}  // namespace engine
