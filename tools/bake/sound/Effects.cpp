// Effects from short recipes: each sound mixes layers, each layer a chain of sox effects that starts from
// silence, and may repeat, fade into a seamless loop and be levelled.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "tools/bake/Text.h"
#include "tools/bake/sound/Process.h"
#include "tools/bake/sound/Sound.h"

namespace bake {
namespace {

constexpr double kPeak = -8;  // dB: heard over the music, never startling

// One section of the recipe file. The defaults describe a sound played once, without a loop, and
// stand for every key that the section leaves out.
struct Effect {
    std::string name;
    std::vector<std::vector<std::string>> layers;
    // Effects for the mix of all layers and repeats, such as a reverb.
    std::vector<std::string> after;
    // The total number of times it sounds, the first included.
    int repeats = 1;
    double spacing = 0;  // seconds from one repeat to the next
    double fading = 0;   // dB that each repeat loses
    double peak = kPeak;
    double overlap = 0;  // seconds folded from the end into the start; 0 for no loop
    bool loops = false;
};

// When a loop does not say how much of it to overlap.
double defaultOverlap(double seconds) {
    // Short sounds give up a quarter of their length, so 0.8 s overlaps by 0.2 s; from 1.2 s on it
    // stays at 0.3 s.
    return std::min(0.3, seconds / 4);
}

void runSox(std::vector<std::string> arguments, const std::vector<std::string>& effects,
            const fs::path& work) {
    // The output file has to be the last argument, because sox expects its effects after it. The
    // name is copied before the effects are appended, since back() would then be one of them.
    const std::string file = arguments.back();
    arguments.insert(arguments.end(), effects.begin(), effects.end());
    run("sox", arguments, work);
    expectWritten(work / file, "sox", 45);
}

void set(Effect& effect, std::string_view key, std::string_view value) {
    if (key == "layer") {
        auto chain = words(value);
        if (chain.empty()) throw Error("a layer needs sox effects");
        // Layers add up, whereas the other keys overwrite. After "like", a layer therefore joins
        // the copied ones.
        effect.layers.push_back(std::move(chain));
    } else if (key == "then") {
        effect.after = words(value);
    } else if (key == "repeat") {
        const auto numbers = toNumbers(value);
        if (numbers.size() < 2 || numbers.size() > 3 || numbers[0] < 1 ||
            numbers[0] != std::floor(numbers[0]) || numbers[1] <= 0)
            throw Error("repeat takes a count, the seconds between repeats and the dB that each loses");
        effect.repeats = static_cast<int>(numbers[0]);
        effect.spacing = numbers[1];
        // Set even when left out, so that a shorter repeat after "like" does not keep the copied
        // fading.
        effect.fading = numbers.size() == 3 ? numbers[2] : 0;
    } else if (key == "peak") {
        effect.peak = toNumber(value);
        if (effect.peak > -1) throw Error("a peak above -1 dB risks clipping");
    } else if (key == "loop") {
        effect.loops = value != "no";
        // Neither yes nor no touches the overlap: it stays 0, or what "like" copied. A number
        // switches the loop on and sets the overlap as well.
        if (value != "yes" && value != "no") {
            effect.overlap = toNumber(value);
            if (effect.overlap <= 0) throw Error("loop takes yes, no or the seconds to overlap");
        }
    } else {
        throw Error(fmt::format("there is no key \"{}\"", key));
    }
}

std::vector<Effect> parse(std::string_view text) {
    std::vector<Effect> effects;
    std::set<std::string> names;
    forEachLine(text, [&](std::string_view line) {
        // Each line passed in must hold at least one character, as front() and back() are read
        // unchecked.
        if (line.front() == '[') {
            if (line.back() != ']') throw Error("a name in brackets has no closing bracket");
            Effect effect{.name = std::string(trim(line.substr(1, line.size() - 2)))};
            if (!effect.name.ends_with(".mp3"))
                throw Error(fmt::format("\"{}\" does not end in .mp3", effect.name));
            if (!names.insert(effect.name).second)
                throw Error(fmt::format("\"{}\" is given twice", effect.name));
            effects.push_back(std::move(effect));
            return;
        }
        const size_t equals = line.find('=');
        if (equals == line.npos) throw Error("expected \"[name.mp3]\" or \"key = value\"");
        if (effects.empty()) throw Error("a setting comes before the first [name.mp3]");
        const auto key = trim(line.substr(0, equals));
        const auto value = trim(line.substr(equals + 1));
        if (key == "like") {
            const auto earlier = std::ranges::find(effects, value, &Effect::name);
            // The current effect is already in the list, so finding it means that the section
            // names itself.
            if (earlier == effects.end() || &*earlier == &effects.back())
                throw Error(fmt::format("there is no earlier \"{}\"", value));
            // The copy replaces everything but the name, including settings given earlier in this
            // section. "like" therefore belongs first, with the changes to the copy after it.
            const std::string name = effects.back().name;
            effects.back() = *earlier;
            effects.back().name = name;
            return;
        }
        set(effects.back(), key, value);
    });
    // Checked only at the end, because a section may get its layers from any of its lines, "like"
    // among them.
    for (const auto& effect : effects) {
        if (effect.layers.empty()) throw Error(fmt::format("\"{}\" has no layer", effect.name));
    }
    return effects;
}

// Works in three stages: the layers are mixed into one sound, that sound is repeated, and the
// result goes through the closing effects and the loop. The file names in the work folder are
// fixed, so two effects must not share a folder at the same time.
Wave synthesise(const Effect& effect, const fs::path& work) {
    Wave layers;
    for (size_t index = 0; index < effect.layers.size(); ++index) {
        const std::string file = fmt::format("layer{}.wav", index);
        try {
            // -n means that there is no input file, so a layer's own effects have to produce the
            // sound. -R makes sox use the same random numbers each time, so noise comes out alike
            // on every run.
            runSox({"-R", "-n", "-r", "44100", "-c", "1", "-e", "floating-point", "-b", "32", file},
                   effect.layers[index], work);
        } catch (const Error& error) {
            throw Error(fmt::format("layer {}: {}", index + 1, error.what()));
        }
        mixInto(layers, readWave(work / file), 0);
    }
    Wave wave;
    for (int copy = 0; copy < effect.repeats; ++copy) {
        // With "repeat = 3 0.5 6" the copies start at 0, 0.5 and 1 s and are lowered by 0, 6 and
        // 12 dB.
        mixInto(wave, layers, copy * effect.spacing, amplitudeOf(-effect.fading * copy));
    }
    if (!effect.after.empty()) {
        writeWave(work / "mix.wav", wave, true);
        runSox({"-R", "mix.wav", "-e", "floating-point", "-b", "32", "after.wav"}, effect.after, work);
        wave = readWave(work / "after.wav");
    }
    // Folding comes last so that a tail added by the closing effects is folded in too, and nothing
    // alters the seam afterwards. The default overlap is taken from this final length.
    if (effect.loops)
        foldIntoLoop(wave, effect.overlap > 0 ? effect.overlap : defaultOverlap(wave.seconds()));
    return wave;
}

}  // namespace

// Only reads and describes the effects, so a mistake in the recipe file shows up here, while sox
// runs when a job calls its synthesise function.
Jobs planEffects(const Source& source) {
    Jobs jobs;
    const std::string tools = toolsFingerprint({"sox", "lame"});
    for (Effect& effect : parse(readFile(source.path))) {
        // The recipe spells out the settings that shape the sound, together with the tools'
        // fingerprint. A new field in Effect that changes the sound has to be added here too, or
        // different sounds would have equal recipes.
        std::string recipe =
            fmt::format("{}effect {} {} {} {} {} {}\n", tools, effect.repeats, effect.spacing, effect.fading,
                        effect.peak, effect.loops, effect.overlap);
        // The separator keeps word boundaries visible: one word "a b" and the two words "a" and
        // "b" give different recipes.
        recipe += fmt::format("{}\n", fmt::join(effect.after, "\x1f"));
        for (const auto& layer : effect.layers) recipe += fmt::format("{}\n", fmt::join(layer, "\x1f"));
        // These are copied out first because the effect itself is moved into the lambda below,
        // which needs its layers long after this loop has ended.
        const double peak = effect.peak;
        const bool loops = effect.loops;
        std::string name = effect.name;
        jobs.push_back(
            soundJob(source, {.name = std::move(name),
                              .recipe = std::move(recipe),
                              .synthesise = [effect = std::move(effect)](
                                                const fs::path& work) { return synthesise(effect, work); },
                              .finish = [peak](Wave& wave) { levelTo(wave, 0, peak); },
                              .loops = loops}));
    }
    return jobs;
}

}  // namespace bake
