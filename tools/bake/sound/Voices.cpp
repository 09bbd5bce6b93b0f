// Voice lines from a table: file name, speaker, sentence, and optionally the most seconds that the scene
// gives the line before it is cut.
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <mutex>
#include <set>

#include "tools/bake/Text.h"
#include "tools/bake/sound/Process.h"
#include "tools/bake/sound/Sound.h"

namespace bake {
namespace {

struct Speaker {
    std::string_view name;
    // Cents above the synthesiser's own voice. The voice is made at a false sampling rate and then played
    // back faster or slower by as much, which moves the pitch and leaves the timing and the clarity alone.
    int cents = 0;
    // Above 1 speaks faster.
    double rate = 1;
};

constexpr std::array kSpeakers{
    Speaker{"girl", 300, 0.9},
    Speaker{"narrator", 0, 0.95},
    // Low and slow, to sound big and naughty but never menacing.
    Speaker{"monster", -450, 0.82},
};

constexpr double kLoudness = -20;  // dB RMS
constexpr double kCeiling = -1.5;  // dB peak, with room for the MP3 encoding to overshoot
constexpr double kLead = 0.02;     // seconds of silence before the line
constexpr double kTrail = 0.05;    // and after it
constexpr double kShortest = 0.1;  // seconds; less than this is no speech at all

const Speaker& speakerCalled(std::string_view name) {
    const auto found = std::ranges::find(kSpeakers, name, &Speaker::name);
    if (found != kSpeakers.end()) return *found;
    std::vector<std::string_view> names;
    for (const auto& speaker : kSpeakers) names.push_back(speaker.name);
    throw Error(fmt::format("there is no speaker \"{}\"; there are {}", name, fmt::join(names, ", ")));
}

constexpr int kVoiceRate = 32000;

// The voice's model with its sampling rate declared as `rate`.
std::string voiceAt(int rate) {
    static std::once_flag read;
    static std::string model;
    std::call_once(read, [] { model = readFile(kSlt); });
    const std::string original = fmt::format("SAMPLING_FREQUENCY:{}", kVoiceRate);
    const size_t at = model.find(original);
    if (at == model.npos) throw Error("the voice's model has an unexpected form");
    std::string changed = model;
    changed.replace(at, original.size(), fmt::format("SAMPLING_FREQUENCY:{}", rate));
    return changed;
}

Wave say(const Speaker& speaker, const std::string& sentence, const fs::path& work) {
    const int rate = static_cast<int>(std::lround(kVoiceRate / std::exp2(speaker.cents / 1200.0)));
    writeFile(work / "voice.htsvoice", voiceAt(rate));
    writeFile(work / "line.txt", sentence + "\n");
    const std::string setup = fmt::format(
        "(begin (voice_cmu_us_slt_arctic_hts) "
        "(set! hts_engine_params (quote ((\"-m\" \"voice.htsvoice\") (\"-r\" {})))))",
        formatNumber(speaker.rate));
    run("text2wave", {"-o", "said.wav", "-eval", setup, "line.txt"}, work);
    // text2wave can succeed without a word said.
    expectWritten(work / "said.wav", "text2wave", 44);
    if (readWave(work / "said.wav").seconds() < kShortest) throw Error("text2wave said nothing");

    // Trims the silence at both ends; the gain keeps the speed change from clipping.
    run("sox", {"-R",      "said.wav",   "-b",
                "16",      "shaped.wav", "gain",
                "-6",      "speed",      fmt::format("{}c", speaker.cents),
                "rate",    "44100",      "norm",
                "-3",      "silence",    "1",
                "0.005",   "-50d",       "reverse",
                "silence", "1",          "0.005",
                "-50d",    "reverse"},
        work);
    expectWritten(work / "shaped.wav", "sox", 44);
    Wave wave = readWave(work / "shaped.wav");
    if (wave.seconds() < kShortest) throw Error("the line is silent");
    return wave;
}

void finishVoice(Wave& wave, double longest) {
    limitTo(wave, kLoudness, kCeiling);
    pad(wave, kLead, kTrail);
    if (longest > 0 && wave.seconds() > longest) {
        throw Error(fmt::format("the line lasts {:.2f} s, longer than the {} s that it may", wave.seconds(),
                                formatNumber(longest)));
    }
}

}  // namespace

Jobs planVoices(const Source& source) {
    Jobs jobs;
    const std::string tools = toolsFingerprint({"festival", "sox", "lame"});
    std::set<std::string> names;
    forEachLine(readFile(source.path), [&](std::string_view line) {
        const std::vector<std::string> cells = split(line, '\t');
        if (cells.size() == 3 && cells[0] == "file" && cells[1] == "speaker") return;  // a heading
        if (cells.size() < 3 || cells.size() > 4)
            throw Error("a line needs a file name, a speaker and a sentence, split by tabs");
        const std::string& name = cells[0];
        if (!name.ends_with(".mp3")) throw Error(fmt::format("\"{}\" does not end in .mp3", name));
        if (!names.insert(name).second) throw Error(fmt::format("\"{}\" is given twice", name));
        const Speaker& speaker = speakerCalled(cells[1]);
        const std::string& sentence = cells[2];
        const double longest = cells.size() == 4 ? toNumber(cells[3]) : 0;
        if (longest < 0) throw Error("the longest a line may last must be positive");

        std::string recipe =
            fmt::format("{}voice {} {} {}\n{}\n", tools, speaker.cents, speaker.rate, longest, sentence);
        jobs.push_back(soundJob(
            source, {.name = name,
                     .recipe = std::move(recipe),
                     .synthesise = [&speaker,
                                    sentence](const fs::path& work) { return say(speaker, sentence, work); },
                     .finish = [longest](Wave& wave) { finishVoice(wave, longest); }}));
    });
    return jobs;
}

}  // namespace bake
