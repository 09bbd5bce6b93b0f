/*
 * Turns a MIDI file into a sorted list of note times in seconds. One bounds-checked reader steps
 * from chunk to chunk, and a second, confined to a single track, walks its events and gathers the
 * ticks of notes and the changes of tempo. Ticks are converted only once the tracks have been
 * read, since a tempo found in one track governs the notes of the others too.
 */
#include "tools/bake/sound/Midi.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <map>

#include "tools/bake/Text.h"

namespace bake {
namespace {

class Reader {
public:
    Reader(std::string_view bytes, size_t at, size_t end) : bytes_(bytes), at_(at), end_(end) {}

    bool done() const { return at_ >= end_; }
    size_t at() const { return at_; }

    uint8_t byte() {
        if (at_ >= end_) throw Error("the MIDI file is cut short");
        return static_cast<uint8_t>(bytes_[at_++]);
    }
    uint32_t fixed(int size) {
        uint32_t value = 0;
        while (size-- > 0) value = value << 8 | byte();
        return value;
    }
    // Seven bits a byte, highest first, with the top bit set on all but the last: 0x81 0x48 gives
    // 1 * 128 + 72 = 200.
    uint32_t variable() {
        uint32_t value = 0;
        for (int count = 0; count < 4; ++count) {
            const uint8_t next = byte();
            value = value << 7 | (next & 0x7f);
            if (!(next & 0x80)) return value;
        }
        throw Error("a MIDI number is too long");
    }
    void skip(size_t count) {
        // Compares with what is left instead of adding first, so a huge count cannot wrap round
        // and at_ never passes end_.
        if (count > end_ - at_) throw Error("the MIDI file is cut short");
        at_ += count;
    }

private:
    std::string_view bytes_;
    size_t at_;
    size_t end_;
};

}  // namespace

std::vector<double> noteStarts(const fs::path& path) {
    const std::string bytes = readFile(path);
    Reader file(bytes, 0, bytes.size());
    if (file.fixed(4) != 0x4d546864) throw Error("not a MIDI file");
    const uint32_t headerSize = file.fixed(4);
    file.fixed(2);  // format
    const uint32_t tracks = file.fixed(2);
    const uint32_t division = file.fixed(2);
    if (division & 0x8000 || division == 0) throw Error("the MIDI file counts time in frames, not beats");
    file.skip(headerSize - 6);

    std::vector<uint64_t> starts;
    std::map<uint64_t, uint32_t> tempos{{0, 500000}};  // microseconds a beat, from each tick on
    for (uint32_t track = 0; track < tracks && !file.done(); ++track) {
        const uint32_t kind = file.fixed(4);
        const uint32_t size = file.fixed(4);
        const size_t end = file.at() + size;
        if (end > bytes.size()) throw Error("the MIDI file is cut short");
        if (kind != 0x4d54726b) {  // not "MTrk"
            file.skip(size);
            continue;
        }
        Reader events(bytes, file.at(), end);
        uint64_t tick = 0;
        // An event that begins with a data byte reuses the last status of its track.
        uint8_t status = 0;
        while (!events.done()) {
            tick += events.variable();
            uint8_t first = events.byte();
            if (first == 0xff) {
                const uint8_t type = events.byte();
                const uint32_t length = events.variable();
                if (type == 0x51 && length == 3) {
                    // A second tempo on the same tick replaces the first, and one at tick 0
                    // replaces the default.
                    tempos[tick] = events.fixed(3);
                } else {
                    events.skip(length);
                }
                continue;
            }
            if (first == 0xf0 || first == 0xf7) {
                events.skip(events.variable());
                continue;
            }
            if (first & 0x80) {
                status = first;
                first = events.byte();
            } else if (!status) {
                throw Error("a MIDI event has no status");
            }
            const uint8_t command = status & 0xf0;
            const bool oneByte = command == 0xc0 || command == 0xd0;
            const uint8_t second = oneByte ? 0 : events.byte();
            // A note-on with velocity 0 ends a note, so it is no start. Each note of a chord adds
            // its tick, duplicates included.
            if (command == 0x90 && second > 0) starts.push_back(tick);
        }
        file.skip(size);
    }

    std::ranges::sort(starts);
    std::vector<double> seconds;
    for (const uint64_t start : starts) {
        double elapsed = 0;
        // With 480 ticks a beat, 500000 from tick 0 and 250000 from tick 960, a note at tick 1440
        // starts after 960 ticks lasting 1 s and 480 lasting 0.25 s: at 1.25 s.
        for (auto tempo = tempos.begin(); tempo != tempos.end() && tempo->first < start; ++tempo) {
            const auto next = std::next(tempo);
            const uint64_t until = next == tempos.end() ? start : std::min(start, next->first);
            elapsed += static_cast<double>(until - tempo->first) * tempo->second / 1e6 / division;
        }
        seconds.push_back(elapsed);
    }
    return seconds;
}

}  // namespace bake
