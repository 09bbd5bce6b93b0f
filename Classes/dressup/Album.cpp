/*
 * Keeps the current level's photo list in the store and puts the picture files it names on disk. A
 * change reads the slots through photos() into a cleaned list, alters it in record() or remove(),
 * and stores it whole through write(). savePhoto() calls record() only once the file is in place,
 * so a stop in between leaves the old list standing. Names are built from globals.whichLevel at
 * the moment of the call, so the level must stay the same from nextNumber() to the end of
 * savePhoto().
 */
#include "Classes/dressup/Album.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "Classes/app/Globals.h"
#include "engine/core/Log.h"
#include "engine/render/Image.h"
#include "engine/storage/Files.h"
#include "engine/storage/Store.h"

namespace game::album {
namespace {

using engine::store;

// A photo is written beside its place first, so that a file of that name is always a whole picture.
constexpr const char* kDraftSuffix = ".part";

// One hook serves the whole process, made at first use; the reference lets setSaveStepHook()
// replace the same object that reached() calls.
std::function<void(SaveStep)>& saveStepHook() {
    static std::function<void(SaveStep)> hook;
    return hook;
}

void reached(SaveStep step) {
    if (saveStepHook()) saveStepHook()(step);
}

bool isFileNumber(int number) {
    return number >= 0 && number < kSlots;
}

// Slots and flags from the list, and one flush.
void write(const std::vector<int>& list) {
    for (int slot = 0; slot < kSlots; ++slot) {
        const auto index = static_cast<std::size_t>(slot);
        // Slots past the end of the list are emptied too, so no stale number stays: a list of 4
        // and 7 gives 4 in slot 0, 7 in slot 1 and -1 in slots 2 to 19.
        store().setInt(slotKey(slot), index < list.size() ? list[index] : kEmpty);
    }
    for (int number = 0; number < kSlots; ++number) {
        const bool listed = std::find(list.begin(), list.end(), number) != list.end();
        if (store().getBool(fileName(number)) != listed) store().setBool(fileName(number), listed);
    }
    store().flush();
}

}  // namespace

std::string fileName(int number) {
    return fmt::format("My_Album_{}_{}.png", number, globals.whichLevel);
}

std::string slotKey(int slot) {
    return fmt::format("Saved_Album_Photo_{}_{}", slot, globals.whichLevel);
}

std::vector<int> photos() {
    std::vector<int> list;
    for (int slot = 0; slot < kSlots; ++slot) {
        const int number = store().getInt(slotKey(slot), kEmpty);
        if (!isFileNumber(number)) continue;
        if (std::find(list.begin(), list.end(), number) != list.end()) continue;
        list.push_back(number);
    }
    return list;
}

int nextNumber() {
    const std::vector<int> list = photos();
    for (int number = 0; number < kSlots; ++number) {
        if (std::find(list.begin(), list.end(), number) == list.end()) return number;
    }
    // The loop falls through only when all twenty numbers are listed, so front() never meets an
    // empty list. With 0, 2 and 3 listed, the loop has already answered 1.
    return list.front();
}

void record(int number) {
    std::vector<int> list = photos();
    // In a full album the new photo takes the oldest one's number, and with it its place.
    if (std::erase(list, number) > 0) {
        engine::logDebug("the album is full: photo {} gives way", number);
        store().setString("Delete1", fileName(number));
    }
    if (list.size() >= static_cast<std::size_t>(kSlots)) list.erase(list.begin());
    list.push_back(number);
    write(list);
}

void remove(int number) {
    std::vector<int> list = photos();
    std::erase(list, number);
    write(list);
}

bool savePhoto(const engine::Image& picture, int number) {
    const std::string name = fileName(number);
    const std::string bytes = engine::encodePng(picture, engine::PngFormat::kRgb);
    if (bytes.empty()) {
        engine::logWarning("photo {} not taken: the picture is empty", name);
        return false;
    }
    const std::string draft = name + kDraftSuffix;
    if (!engine::files().write(draft, bytes)) {
        engine::logWarning("photo {} not taken: its draft cannot be written", name);
        return false;
    }
    reached(SaveStep::kDraftWritten);
    std::error_code error;
    // The rename replaces an older photo of that name, which has stayed untouched while the draft
    // was written.
    std::filesystem::rename(engine::files().writablePath(draft), engine::files().writablePath(name), error);
    if (error) {
        engine::logWarning("photo {} not taken: {}", name, error.message());
        // This call overwrites error, so the rename's message has to be logged before it.
        std::filesystem::remove(engine::files().writablePath(draft), error);
        return false;
    }
    reached(SaveStep::kFileInPlace);
    engine::logDebug("{}", engine::files().writablePath(name));
    record(number);
    reached(SaveStep::kRecorded);
    return true;
}

void setSaveStepHook(std::function<void(SaveStep)> hook) {
    saveStepHook() = std::move(hook);
}

}  // namespace game::album
