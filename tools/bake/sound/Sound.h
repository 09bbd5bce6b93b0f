// What the three kinds of sound share: the fingerprint of the tools, recordings that stand in for a
// synthesised sound, and the one way that every sound is encoded.
#pragma once

#include <functional>
#include <string>

#include "tools/bake/Sources.h"
#include "tools/bake/sound/Wave.h"

namespace bake {

inline const fs::path kSlt =
    "/usr/share/festival/voices/us/cmu_us_slt_arctic_hts/hts/cmu_us_slt_arctic_hts.htsvoice";
inline const fs::path kSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

// The versions of these tools and the data that they read, found once a bake. Part of each sound's recipe,
// so that a new tool bakes everything again rather than mixing old and new in one game.
std::string toolsFingerprint(const std::vector<std::string>& tools);

std::string digestOfText(std::string_view text);

struct SoundRecipe {
    std::string name;
    // Everything that the synthesised sound depends on, tools included.
    std::string recipe;
    // Writes scratch files into the folder it is given and returns the sound.
    std::function<Wave(const fs::path& work)> synthesise;
    // Levels and trims the sound, whether synthesised or recorded.
    std::function<void(Wave&)> finish;
    bool stereo = false;
    // Encoded so that the end runs into the start without a click.
    bool loops = false;
};

// The job that makes one sound: from a recording under "recordings/" beside the source when there is one,
// else by synthesis.
Job soundJob(const Source& source, SoundRecipe sound);

// Reads a WAV file in whatever form sox understands.
Wave readAnyWave(const fs::path& path, const fs::path& work, int channels);

}  // namespace bake
