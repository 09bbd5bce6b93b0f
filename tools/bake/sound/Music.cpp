// Music and jingles from ABC notation: each tune of a file is one sound, named by its title. A loop sounds as
// its second pass would, beginning under the reverb of its own end. The pass is made by laying one pass's
// tail back over its start rather than by cutting it out of two: the synthesiser starts notes on steps of 64
// samples, so two passes rarely line up to the sample, and the cut would click.
#include <fmt/format.h>

#include <cmath>
#include <set>
#include <sstream>

#include "tools/bake/Text.h"
#include "tools/bake/sound/Midi.h"
#include "tools/bake/sound/Process.h"
#include "tools/bake/sound/Sound.h"

namespace bake {
namespace {

constexpr double kLoudness = -30;   // dB RMS: well below the voices
constexpr double kCeiling = -1;     // dB peak
constexpr double kQuiet = -60;      // dB: where a jingle's tail ends
constexpr double kFadeOut = 0.02;   // seconds, so that a jingle's cut tail does not click
constexpr double kFluidGain = 0.4;  // keeps several notes at once from clipping inside the synthesiser
constexpr std::string_view kOwnLines = "%%bake";

struct Tune {
    std::string name;
    std::string header;  // up to and including the K: line
    std::string body;
    bool loops = false;
    double loudness = kLoudness;
    int line = 0;  // where the tune starts in its file
};

bool startsField(std::string_view line, char field) {
    return line.size() >= 2 && line[0] == field && line[1] == ':';
}

void setOwn(Tune& tune, std::string_view setting) {
    const auto parts = words(setting);
    if (parts.size() == 1 && parts[0] == "loop") {
        tune.loops = true;
    } else if (parts.size() == 2 && parts[0] == "level") {
        tune.loudness = toNumber(parts[1]);
        if (tune.loudness > -10) throw Error("music louder than -10 dB RMS would drown the voices");
    } else {
        throw Error(
            fmt::format("\"{} {}\" is neither \"loop\" nor \"level <dB RMS>\"", kOwnLines, trim(setting)));
    }
}

// Splits a file into its tunes; what comes before the first X: belongs to them all.
std::vector<Tune> parse(std::string_view text) {
    std::vector<Tune> tunes;
    std::string common;
    bool inBody = false;
    std::istringstream lines{std::string(text)};
    int number = 0;
    for (std::string raw; std::getline(lines, raw);) {
        ++number;
        const std::string line = raw.ends_with('\r') ? raw.substr(0, raw.size() - 1) : raw;
        const auto trimmed = trim(line);
        try {
            if (startsField(trimmed, 'X')) {
                tunes.push_back({.header = common, .line = number});
                inBody = false;
            }
            if (tunes.empty()) {
                common += line + "\n";
                continue;
            }
            Tune& tune = tunes.back();
            if (trimmed.starts_with(kOwnLines)) {
                setOwn(tune, trimmed.substr(kOwnLines.size()));
                continue;
            }
            if (startsField(trimmed, 'T') && tune.name.empty()) tune.name = trim(trimmed.substr(2));
            (inBody ? tune.body : tune.header) += line + "\n";
            if (startsField(trimmed, 'K')) inBody = true;
        } catch (const Error& error) {
            throw Error(fmt::format("line {}: {}", number, error.what()));
        }
    }
    std::set<std::string> names;
    for (const auto& tune : tunes) {
        const auto where = fmt::format("the tune at line {}", tune.line);
        if (tune.name.empty()) throw Error(where + " has no T: line to name its file");
        if (!tune.name.ends_with(".mp3")) throw Error(fmt::format("\"{}\" does not end in .mp3", tune.name));
        if (trim(tune.body).empty()) throw Error(where + " has no K: line or no notes after it");
        if (!names.insert(tune.name).second) throw Error(fmt::format("\"{}\" is given twice", tune.name));
    }
    return tunes;
}

// abc2midi reports faults in the notation but succeeds all the same.
void toMidi(const std::string& notation, const std::string& name, const fs::path& work) {
    writeFile(work / (name + ".abc"), notation);
    const std::string said = run("abc2midi", {name + ".abc", "-o", name + ".mid"}, work);
    std::istringstream lines(said);
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("Error")) throw Error("abc2midi: " + line);
    }
    expectWritten(work / (name + ".mid"), "abc2midi");
}

Wave render(const std::string& name, const fs::path& work) {
    run("fluidsynth",
        {"-n", "-i", "-q", "-g", formatNumber(kFluidGain), "-r", "44100", "-O", "s16", "-T", "wav", "-F",
         name + ".wav", kSoundFont.string(), name + ".mid"},
        work);
    expectWritten(work / (name + ".wav"), "fluidsynth", 45);
    return readWave(work / (name + ".wav"));
}

// Ends a jingle where its reverb falls silent, fading its last moment so that the cut does not click.
void endAtSilence(Wave& wave) {
    const double quiet = amplitudeOf(kQuiet);
    size_t end = wave.frames();
    while (end > 0 && std::abs(wave.samples[(end - 1) * wave.channels]) < quiet &&
           std::abs(wave.samples[end * wave.channels - 1]) < quiet)
        --end;
    wave = slice(wave, 0, end);
    const size_t fade = std::min(end, static_cast<size_t>(kFadeOut * wave.rate));
    for (size_t frame = 0; frame < fade; ++frame) {
        for (int channel = 0; channel < wave.channels; ++channel) {
            float& sample = wave.samples[(end - 1 - frame) * wave.channels + channel];
            sample = static_cast<float>(sample * static_cast<double>(frame) / static_cast<double>(fade));
        }
    }
}

Wave play(const Tune& tune, const fs::path& work) {
    toMidi(tune.header + tune.body, "once", work);
    if (!tune.loops) {
        Wave wave = render("once", work);
        endAtSilence(wave);
        return wave;
    }

    // The notes of a second pass start as far after those of the first as a pass lasts.
    toMidi(tune.header + tune.body + tune.body, "twice", work);
    const std::vector<double> once = noteStarts(work / "once.mid");
    const std::vector<double> twice = noteStarts(work / "twice.mid");
    if (once.empty()) throw Error("the tune has no notes");
    if (twice.size() != 2 * once.size()) throw Error("the tune does not play the same way twice");
    Wave wave = render("once", work);
    const auto length = static_cast<size_t>(std::lround((twice[once.size()] - twice[0]) * wave.rate));
    if (wave.frames() < length) throw Error("fluidsynth stopped before the end of the tune");
    wrapAround(wave, length);
    return wave;
}

}  // namespace

Jobs planMusic(const Source& source) {
    Jobs jobs;
    const std::string tools = toolsFingerprint({"abc2midi", "fluidsynth", "lame"});
    for (Tune& tune : parse(readFile(source.path))) {
        std::string recipe =
            fmt::format("{}music {} {}\n{}{}", tools, tune.loops, tune.loudness, tune.header, tune.body);
        const double loudness = tune.loudness;
        const bool loops = tune.loops;
        std::string name = tune.name;
        jobs.push_back(soundJob(
            source,
            {.name = std::move(name),
             .recipe = std::move(recipe),
             .synthesise = [tune = std::move(tune)](const fs::path& work) { return play(tune, work); },
             .finish = [loudness](Wave& wave) { levelTo(wave, loudness, kCeiling); },
             .stereo = true,
             .loops = loops}));
    }
    return jobs;
}

}  // namespace bake
