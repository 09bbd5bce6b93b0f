/*
 * Plans and makes the sound files. Planning picks a recording or synthesis and writes a recipe
 * text that names the tools and inputs; the work itself waits in a closure that the job carries.
 * That closure obtains a wave, finishes it, checks its peak and encodes it, decoding the result to
 * verify length and level, while a recording that is already an MP3 is only copied. A recording
 * met as a source of its own makes no job: it is only checked against the sounds planned beside
 * its folder.
 */
#include "tools/bake/sound/Sound.h"

#include <fmt/format.h>
#include <glib.h>

#include <algorithm>
#include <map>
#include <mutex>

#include "tools/bake/Text.h"
#include "tools/bake/sound/GaplessTag.h"
#include "tools/bake/sound/Process.h"

namespace bake {
namespace {

// Bumped whenever the bake would make different sounds from the same sources and tools.
constexpr int kRevision = 5;
constexpr double kHighestDecoded = -0.5;  // dB

std::string firstLine(std::string_view text) {
    return std::string(trim(text.substr(0, text.find('\n'))));
}

std::string digestOfFile(const fs::path& path) {
    return digestOfText(readFile(path));
}

// The voice and the sound font shape the sound without showing in a program's version, so their
// contents are digested as well.
std::string fingerprintOf(const std::string& tool) {
    if (tool == "sox") return firstLine(run("sox", {"--version"}));
    if (tool == "lame") return firstLine(run("lame", {"--version"}));
    if (tool == "abc2midi") return firstLine(run("abc2midi", {"-ver"}));
    if (tool == "festival") return firstLine(run("festival", {"--version"})) + " " + digestOfFile(kSlt);
    if (tool == "fluidsynth")
        return firstLine(run("fluidsynth", {"--version"})) + " " + digestOfFile(kSoundFont);
    throw Error("no such tool: " + tool);
}

// Samples of a loop's own sound laid before and after it while it is encoded. The encoder would otherwise
// meet silence at both ends, and its frames there would ring with noise at each turn of the loop; the
// decoder is told to drop them again.
constexpr size_t kLoopContext = 1152;

Wave withContext(const Wave& loop) {
    const size_t frames = loop.frames();
    // The remainder below would otherwise divide by zero.
    if (frames == 0) throw Error("a loop cannot be empty");
    Wave wider{loop.rate, loop.channels, {}};
    for (size_t index = 0; index < frames + 2 * kLoopContext; ++index) {
        // Adding frames * kLoopContext keeps the unsigned sum from going below zero and does not
        // alter the remainder. With 1000 frames, index 0 takes frame 848, index 1152 takes frame
        // 0, and a loop shorter than the context simply repeats.
        const size_t frame = (index + frames * kLoopContext - kLoopContext) % frames;
        const auto first = loop.samples.begin() + static_cast<std::ptrdiff_t>(frame * loop.channels);
        wider.samples.insert(wider.samples.end(), first, first + loop.channels);
    }
    return wider;
}

// The encoding can add a decibel or two to sharp attacks, so the result is decoded and, should it come
// near clipping, encoded again a little quieter.
void encode(Wave& wave, bool loops, const fs::path& out, const fs::path& work) {
    const bool stereo = wave.channels == 2;
    const fs::path finished = work / "finished.wav";
    const fs::path decoded = work / "decoded.wav";
    for (int attempt = 0; attempt < 3; ++attempt) {
        // Written afresh on each attempt, because the wave may have been made quieter since the
        // last.
        writeWave(finished, loops ? withContext(wave) : wave);
        // lame notes the encoder's delay and padding in the file, so that loops play without a gap. Left to
        // itself, it would lower the sampling rate of stereo at this rate of bits.
        run("lame", {"--quiet", "--resample", "44.1", "-m", stereo ? "j" : "m", "-b", stereo ? "128" : "64",
                     finished.string(), out.string()});
        expectWritten(out, "lame");
        // Must come before decoding: the 2 * 1152 frames of context would otherwise fail the
        // comparison of lengths.
        if (loops) trimMore(out, kLoopContext, kLoopContext);
        run("lame", {"--quiet", "--decode", out.string(), decoded.string()});
        const Wave heard = readWave(decoded);
        if (heard.frames() != wave.frames())
            throw Error(
                fmt::format("the MP3 file decodes to {} frames, not {}", heard.frames(), wave.frames()));
        const double peak = peakOf(heard);
        if (peak < amplitudeOf(kHighestDecoded)) return;
        // Aims half a decibel below the limit, since the next encoding may overshoot a little
        // differently. A decoded peak of 0 dB is thus lowered by 1 dB. The change stays in the
        // caller's wave, so attempts add up.
        amplify(wave, amplitudeOf(kHighestDecoded - 0.5) / peak);
    }
    throw Error("the sound clips once encoded");
}

}  // namespace

std::string digestOfText(std::string_view text) {
    gchar* digest = g_compute_checksum_for_data(G_CHECKSUM_SHA1, reinterpret_cast<const guchar*>(text.data()),
                                                text.size());
    // The checksum is a hexadecimal string that the caller owns, so it is copied before being
    // freed.
    std::string result = digest;
    g_free(digest);
    return result;
}

std::string toolsFingerprint(const std::vector<std::string>& tools) {
    static std::mutex mutex;
    static std::map<std::string, std::string> known;
    std::string result = fmt::format("sound revision {}\n", kRevision);
    for (const auto& tool : tools) {
        // Held while the tool runs, so that threads asking for the same one wait for a single
        // answer. If the tool fails nothing is stored, and the next call tries again.
        const std::lock_guard lock(mutex);
        auto found = known.find(tool);
        if (found == known.end()) found = known.emplace(tool, fingerprintOf(tool)).first;
        result += found->second + "\n";
    }
    return result;
}

Wave readAnyWave(const fs::path& path, const fs::path& work, int channels) {
    const fs::path plain = work / "plain.wav";
    // -R makes sox repeatable: its dither is the same on each run, so the same recording gives the
    // same samples.
    run("sox", {"-R", path.string(), "-b", "16", "-e", "signed-integer", "-c", std::to_string(channels),
                plain.string(), "rate", "44100"});
    expectWritten(plain, "sox");
    return readWave(plain);
}

Job soundJob(const Source& source, SoundRecipe sound) {
    const fs::path recordings = source.path.parent_path() / "recordings";
    // The recording under the sound's own name wins; the .wav is looked for only when that one is
    // absent.
    fs::path recording = recordings / sound.name;
    if (!fs::is_regular_file(recording))
        recording = recordings / fs::path(sound.name).replace_extension(".wav");
    const bool recorded = fs::is_regular_file(recording);
    const bool copied = recorded && recording.extension() == ".mp3";

    // The digest makes a replaced recording change the recipe, and adding or removing one switches
    // between the two forms.
    std::string recipe = recorded ? fmt::format("{}recording {} {}\n", toolsFingerprint({"sox", "lame"}),
                                                recording.filename().string(), digestOfFile(recording))
                                  : sound.recipe;
    const int channels = sound.stereo ? 2 : 1;
    // Copied here because the closure below takes over `sound`, and the job still needs the name.
    std::string name = sound.name;
    // Runs after this function has returned, so everything is captured by value.
    auto make = [sound = std::move(sound), recording, recorded, copied, channels](const fs::path& folder) {
        const fs::path out = folder / sound.name;
        if (copied) {
            fs::copy_file(recording, out);
            return;
        }
        const fs::path work = folder / ".work";
        fs::create_directories(work);
        Wave wave = recorded ? readAnyWave(recording, work, channels) : sound.synthesise(work);
        // The encoder's mono or stereo mode follows the wave, so a synthesiser that returns the
        // wrong form is stopped here.
        if (wave.channels != channels) throw Error("the sound has the wrong number of channels");
        sound.finish(wave);
        // Checked after finishing, which may change the level; 1 is full scale.
        if (peakOf(wave) >= 1) throw Error("the sound clips");
        encode(wave, sound.loops, out, work);
    };
    return {{std::move(name)}, std::move(recipe), std::move(make), true};
}

Jobs planRecording(const Source& source) {
    const fs::path folder = source.path.parent_path();
    if (folder.filename() != "recordings")
        throw Error("a recording belongs in a \"recordings\" folder beside the sources of its sound");
    // "recordings/hello.wav" stands in for "hello.mp3", the name under which a source would list
    // the sound.
    const std::string wanted = fs::path(source.name.filename()).replace_extension(".mp3").string();
    for (const auto& entry : fs::directory_iterator(folder.parent_path())) {
        const std::string file = entry.path().filename().string();
        const auto plan = file.ends_with("voices.tsv") ? planVoices
                          : file.ends_with(".sounds")  ? planEffects
                          : file.ends_with(".abc")     ? planMusic
                                                       : nullptr;
        if (!plan || !entry.is_regular_file()) continue;
        Jobs jobs;
        try {
            // Plans the neighbour only to learn the names of its outputs; its jobs are dropped.
            // Its name drops the recordings folder: "a/recordings/b.wav" beside "c.abc" gives
            // "a/c.abc".
            jobs = plan({source.name.parent_path().parent_path() / file, entry.path(), source.sheets});
        } catch (const Error&) {
            continue;  // that source reports its own fault
        }
        for (const Job& job : jobs) {
            // No job is needed, because the neighbour's own plan finds this recording through
            // soundJob.
            if (std::ranges::find(job.outputs, wanted) != job.outputs.end()) return {};
        }
    }
    throw Error(fmt::format("no sound beside the recordings folder is called \"{}\"", wanted));
}

}  // namespace bake
