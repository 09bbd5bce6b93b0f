/*
 * Answers the game's requests on a desktop by method name alone, whatever the receiver, and
 * ignores names it does not know. Both picture requests end in one export: the file is read whole,
 * a free name is sought in the export folder, and a new file is written there. Multi-touch goes to
 * the window, and message boxes become log lines.
 */
#include "proj.desktop/DesktopHost.h"

#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <system_error>

#include "Classes/app/HostCallbacks.h"
#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/platform/Window.h"
#include "engine/storage/Files.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;

constexpr const char* kExportFolder = "Quillora";
// Past this many pictures of one name, something is wrong with the folder rather than full of photos.
constexpr int kMostCopies = 10000;

// Copy 1 of "Album_1_3.png" keeps its name; copy 2 becomes "Album_1_3 2.png", with the number
// before the extension.
fs::path candidate(const fs::path& folder, const fs::path& name, int copy) {
    if (copy == 1) return folder / name;
    return folder / (name.stem().string() + " " + std::to_string(copy) + name.extension().string());
}

// Creates `path` only if nothing is there yet, so that a picture that appeared meanwhile is never replaced.
bool writeNew(const fs::path& path, const std::string& bytes) {
    // O_EXCL makes the check and the creation one step, so of two writers only one gets the name.
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (descriptor < 0) return false;
    std::size_t written = 0;
    while (written < bytes.size()) {
        // A write may take only part of the bytes, so the loop goes on from where the last one
        // stopped.
        const ssize_t step = ::write(descriptor, bytes.data() + written, bytes.size() - written);
        if (step <= 0) break;
        written += static_cast<std::size_t>(step);
    }
    const bool complete = written == bytes.size() && ::close(descriptor) == 0;
    if (!complete) {
        std::error_code ignored;
        // A half-written picture is removed, so that it neither looks like a good copy nor uses up
        // a name.
        fs::remove(path, ignored);
    }
    return complete;
}

}  // namespace

DesktopHost::DesktopHost(engine::Window* window, std::filesystem::path picturesFolder)
    : window_(window), picturesFolder_(std::move(picturesFolder)) {}

DesktopHost::DesktopHost(engine::Window* window) : DesktopHost(window, engine::userPicturesFolder()) {}

void DesktopHost::call(const game::HostCall& call) {
    // Gives empty text when there is no argument or the first is not a string; the export then
    // does nothing.
    const auto firstText = [&]() -> std::string {
        if (call.arguments.empty()) return {};
        const auto* text = std::get_if<std::string>(&call.arguments.front());
        return text ? *text : std::string();
    };
    if (call.method == "SaveImageToGallery") {
        exportPicture(firstText());
    } else if (call.method == "SaveImageAndroidJNI") {
        // Sharing, on a desktop, is keeping a copy where the user finds their pictures.
        exportPicture(firstText());
        // The callback follows whether or not the export worked, as its result is not looked at.
        game::saveShareCallback();
    } else if (call.method == "multitouchon" || call.method == "multitouchoff") {
        // Without a window the request is dropped.
        if (window_) window_->setMultiTouch(call.method == "multitouchon");
    }
}

std::string DesktopHost::languageCode() {
    return engine::device().languageCode;
}

void DesktopHost::showMessageBox(std::string_view title, std::string_view text) {
    engine::logWarning("{}: {}", title, text);
}

std::optional<std::filesystem::path> DesktopHost::exportPicture(std::string_view file) {
    if (file.empty() || picturesFolder_.empty()) return std::nullopt;
    // A relative name is looked up among the game's writable files; an absolute path is used as it
    // stands.
    const fs::path source =
        fs::path(file).is_absolute() ? fs::path(file) : fs::path(engine::files().writablePath(file));
    std::ifstream input(source, std::ios::binary);
    if (!input) {
        engine::logWarning("No picture to export at {}", source.string());
        return std::nullopt;
    }
    const std::string bytes{std::istreambuf_iterator<char>(input), {}};

    const fs::path folder = picturesFolder_ / kExportFolder;
    std::error_code error;
    // An error here is not checked, because a missing folder makes the first write fail and ends
    // the loop.
    fs::create_directories(folder, error);
    for (int copy = 1; copy <= kMostCopies; ++copy) {
        const fs::path target = candidate(folder, source.filename(), copy);
        // Taken names are skipped before a file is opened; a name taken between this check and the
        // write leads to the next number.
        if (fs::exists(target, error)) continue;
        if (writeNew(target, bytes)) return target;
        if (!fs::exists(target, error)) break;  // not a name taken meanwhile, but a folder we cannot write
    }
    engine::logWarning("Could not export {} to {}", source.filename().string(), folder.string());
    return std::nullopt;
}

}  // namespace desktop
