// The kinds of source file. Each planner reads one source and says which jobs it gives; it may run on any
// thread.
#pragma once

#include "tools/bake/Job.h"

namespace bake {

class Sheets;

struct Source {
    fs::path name;  // relative to the source folder
    fs::path path;
    Sheets& sheets;
};

Jobs planPictures(const Source& source);
Jobs planRig(const Source& source);
Jobs planParticles(const Source& source);
Jobs planPropertyList(const Source& source);
Jobs planVoices(const Source& source);
Jobs planEffects(const Source& source);
Jobs planMusic(const Source& source);
// Gives nothing: a sound uses its recording. Throws if no sound of that name lies beside the recordings.
Jobs planRecording(const Source& source);

}  // namespace bake
