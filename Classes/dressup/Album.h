// The photo album's bookkeeping in the store, and the photo files it names in the writable folder.
//
// Twenty slots, "Saved_Album_Photo_<slot>_<level>", hold file numbers from the oldest photo to the newest,
// then -1; file number n is "My_Album_<n>_<level>.png", and its in-use flag, stored under that same name,
// is true while a slot holds it. Only the slots are trusted: a number outside 0 to 19, or one that an
// earlier slot holds already, is no photo, and the flags are written again from the slots at every change.
// Each change is one flush, so the album is never seen half changed.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {
struct Image;
}

namespace game::album {

inline constexpr int kSlots = 20;
inline constexpr int kEmpty = -1;

// Names for the level in `globals.whichLevel`.
std::string fileName(int number);
std::string slotKey(int slot);

// The photos that the slots list, oldest first.
std::vector<int> photos();
// The number the next photo takes: the lowest that no slot lists or, in a full album, the oldest photo's.
int nextNumber();

// Lists `number` as the newest photo; in a full album the oldest gives way to it.
void record(int number);
// Takes `number` out of the album; the others close up, keeping their order.
void remove(int number);

// Writes the picture as photo `number`, the one that nextNumber gave, and records it. A picture that cannot
// be written leaves the album as it was, and false is the answer after the reason is logged.
bool savePhoto(const engine::Image& picture, int number);

// The moments of savePhoto, for a test that stops the process between them.
enum class SaveStep { kDraftWritten, kFileInPlace, kRecorded };
void setSaveStepHook(std::function<void(SaveStep)> hook);

}  // namespace game::album
