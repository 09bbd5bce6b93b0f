// The desktop's answers to the game's host requests: exported pictures go to the user's Pictures folder, the
// multi-touch switch goes to the window, and advertisements, promotion and analytics are left out. The game
// opens no network connection.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "Classes/app/Host.h"

namespace engine {
class Window;
}

namespace desktop {

class DesktopHost : public game::Host {
public:
    // `window` may be null, as in tests; `picturesFolder` is the user's Pictures folder.
    explicit DesktopHost(engine::Window* window, std::filesystem::path picturesFolder);
    // The user's own Pictures folder.
    explicit DesktopHost(engine::Window* window);

    void call(const game::HostCall& call) override;
    std::string languageCode() override;
    // There is no one to read a message box; the line goes to the log.
    void showMessageBox(std::string_view title, std::string_view text) override;

    // Copies a picture of the writable folder (or at an absolute path) into "Quillora" under the Pictures
    // folder, beside and never over an earlier one. Its new path, or nothing when it could not be copied.
    std::optional<std::filesystem::path> exportPicture(std::string_view file);

private:
    engine::Window* window_;
    std::filesystem::path picturesFolder_;
};

}  // namespace desktop
