// Edits the gapless-playback note that lame writes at the start of an MP3 file: how many samples a decoder
// drops at the start and at the end.
#pragma once

#include "tools/bake/Job.h"

namespace bake {

// Has decoders drop `start` more samples at the start and `end` more at the end. Throws if the file has no
// such note or the counts would not fit in it.
void trimMore(const fs::path& mp3, int start, int end);

}  // namespace bake
