#include "tools/bake/sound/GaplessTag.h"

#include <fmt/format.h>

#include <cstdint>

#include "tools/bake/Text.h"

namespace bake {
namespace {

// Where the note's fields lie, counted from its "LAME" mark.
constexpr size_t kTrims = 21;     // 12 bits for the start, then 12 for the end
constexpr size_t kChecksum = 34;  // over every byte of the frame before it
constexpr int kMostTrim = 0xfff;

uint16_t checksumOf(std::string_view bytes) {
    uint16_t sum = 0;
    for (const char byte : bytes) {
        sum ^= static_cast<uint8_t>(byte);
        for (int bit = 0; bit < 8; ++bit) sum = sum & 1 ? static_cast<uint16_t>(sum >> 1 ^ 0xa001) : sum >> 1;
    }
    return sum;
}

uint16_t storedAt(const std::string& bytes, size_t at) {
    return static_cast<uint16_t>(static_cast<uint8_t>(bytes[at]) << 8 | static_cast<uint8_t>(bytes[at + 1]));
}

}  // namespace

void trimMore(const fs::path& mp3, int start, int end) {
    std::string bytes = readFile(mp3);
    // The note sits in the first frame, which carries no sound: after "Info" (or "Xing" for a variable
    // rate), within the first few hundred bytes.
    const size_t info = std::min(bytes.find("Info"), bytes.find("Xing"));
    const size_t mark = info > 64 ? bytes.npos : bytes.find("LAME", info);
    if (mark == bytes.npos || mark > 512 || bytes.size() < mark + kChecksum + 2)
        throw Error("lame wrote no note for gapless playback");
    if (storedAt(bytes, mark + kChecksum) != checksumOf(std::string_view(bytes).substr(0, mark + kChecksum)))
        throw Error("the note for gapless playback has an unexpected form");

    const auto at = [&](size_t offset) { return static_cast<uint8_t>(bytes[mark + kTrims + offset]); };
    const int oldStart = at(0) << 4 | at(1) >> 4;
    const int oldEnd = (at(1) & 0xf) << 8 | at(2);
    const int newStart = oldStart + start;
    const int newEnd = oldEnd + end;
    if (newStart > kMostTrim || newEnd > kMostTrim) throw Error("too much to trim for gapless playback");
    bytes[mark + kTrims] = static_cast<char>(newStart >> 4);
    bytes[mark + kTrims + 1] = static_cast<char>((newStart & 0xf) << 4 | newEnd >> 8);
    bytes[mark + kTrims + 2] = static_cast<char>(newEnd & 0xff);

    const uint16_t sum = checksumOf(std::string_view(bytes).substr(0, mark + kChecksum));
    bytes[mark + kChecksum] = static_cast<char>(sum >> 8);
    bytes[mark + kChecksum + 1] = static_cast<char>(sum & 0xff);
    writeFile(mp3, bytes);
}

}  // namespace bake
