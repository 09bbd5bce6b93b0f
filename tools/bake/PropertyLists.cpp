/*
 * Makes property list files in two ways: planPropertyList() checks an existing one and passes its
 * text on unchanged, while planParticles() builds one for each emitter in a compact text of
 * [Name.plist] sections. An emitter starts from defaults, takes its settings line by line through
 * set(), and is turned into XML once the whole source has been read. Both ways end in copyText(),
 * so faults in the source show up while planning, before a job runs.
 */
#include <fmt/format.h>

#include <algorithm>
#include <set>
#include <sstream>

#include "tools/bake/Sheet.h"
#include "tools/bake/Sources.h"
#include "tools/bake/Text.h"

namespace bake {
namespace {

// The text is its own recipe, so the job runs again exactly when the text to be written changes.
Job copyText(const std::string& name, const std::string& text) {
    return {{name}, text, [=](const fs::path& folder) { writeFile(folder / name, text); }};
}

// Checks a value and, through recursion, all that an array or dict holds. A null node has an empty
// name, which is not a known type, so an empty <plist> or a last <key> without a value is an error
// too.
void checkValue(pugi::xml_node value) {
    static const std::set<std::string_view> kTypes{"dict", "array", "string", "integer", "real",
                                                   "true", "false", "date",   "data"};
    const std::string_view type = value.name();
    if (!kTypes.contains(type)) throw Error(fmt::format("<{}> stands where a value should", type));
    // The number itself is not needed; the call is there to reject text that is not one.
    if (type == "integer" || type == "real") toNumber(value.text().get());
    if (type == "array") std::ranges::for_each(value.children(), checkValue);
    if (type != "dict") return;
    std::set<std::string_view> keys;
    // Steps over a key and its value together, so each stop must be a <key>. Two values in a row,
    // or a value without a key, put something else there.
    for (auto key = value.first_child(); key; key = key.next_sibling().next_sibling()) {
        if (key.name() != std::string_view("key")) throw Error("a value in a <dict> has no <key>");
        if (!keys.insert(key.text().get()).second) {
            throw Error(fmt::format("the key \"{}\" is given twice", key.text().get()));
        }
        checkValue(key.next_sibling());
    }
}

// An emitter's settings, by their keys in the property list.
struct Emitter {
    std::string name;
    std::string texture;
    int count = 0;
    bool additive = false;
    // Sorted by key, so the same settings give the same text, and thus the same recipe, whatever
    // their order in the source.
    std::map<std::string, double> numbers;
};

constexpr std::array kChannels{"Red", "Green", "Blue", "Alpha"};

// Names in the source and the keys they become. Each also gets a second key ending in "Variance".
const Variables kVarying{{"life", "life"},
                         {"angle", "angle"},
                         {"speed", "speed"},
                         {"radial", "radialAcceleration"},
                         {"tangential", "tangentialAcceleration"},
                         {"start-size", "startSize"},
                         {"end-size", "endSize"},
                         {"start-spin", "startSpin"},
                         {"end-spin", "endSpin"}};
// These take two numbers and become keys ending in "X" and "Y".
const Variables kPairs{{"gravity", "gravity"}, {"spread", "positionVariance"}};
// These are prefixes: a channel name follows, as in "startRed" and "startRedVariance".
const Variables kColors{{"start-color", "start"}, {"end-color", "end"}};

// Applies one setting, replacing any earlier value. A value may carry a variance after a tilde:
// "life = 1.5 ~ 0.5" sets life to 1.5 and lifeVariance to 0.5. Without a tilde the variance is set
// to 0, which also clears one taken over from a model.
void set(Emitter& emitter, std::string_view key, std::string_view value) {
    const size_t tilde = value.find('~');
    const auto middle = trim(value.substr(0, tilde));
    const auto variance = tilde == value.npos ? "" : trim(value.substr(tilde + 1));
    auto& numbers = emitter.numbers;

    if (const auto varying = kVarying.find(key); varying != kVarying.end()) {
        numbers[varying->second] = toNumber(middle);
        numbers[varying->second + "Variance"] = variance.empty() ? 0 : toNumber(variance);
    } else if (const auto pair = kPairs.find(key); pair != kPairs.end()) {
        const auto both = toNumbers(value);
        if (both.size() != 2) throw Error(fmt::format("{} takes x and y", key));
        numbers[pair->second + "X"] = both[0];
        numbers[pair->second + "Y"] = both[1];
    } else if (const auto color = kColors.find(key); color != kColors.end()) {
        auto spread = parseColor(variance.empty() ? "#000" : variance);
        // Alpha varies only if the variance spells it out in the eight-digit form. "#ff8800 ~
        // #330000" gives startRedVariance 0.2 and startAlphaVariance 0.
        if (variance.size() != std::string_view("#rrggbbaa").size()) spread.back() = 0;
        for (size_t channel = 0; channel < kChannels.size(); ++channel) {
            numbers[color->second + kChannels[channel]] = parseColor(middle)[channel];
            numbers[color->second + kChannels[channel] + "Variance"] = spread[channel];
        }
    } else if (key == "duration") {
        numbers["duration"] = toNumber(value);
    } else if (key == "count") {
        emitter.count = static_cast<int>(toNumber(value));
    } else if (key == "additive" && (value == "yes" || value == "no")) {
        emitter.additive = value == "yes";
    } else if (key == "texture") {
        // A bare name is short for a file: "spark" becomes "particle_spark.png".
        emitter.texture =
            value.ends_with(".png") ? std::string(value) : fmt::format("particle_{}.png", value);
    } else {
        throw Error(fmt::format("cannot set \"{}\" to \"{}\"", key, value));
    }
}

// Goes through set() so that the variance keys are filled in as well. The end colour is left unset
// on purpose, for toPropertyList() to derive; texture and count have no usable default and must
// come from the source.
Emitter defaultEmitter(std::string_view name) {
    Emitter emitter{std::string(name)};
    for (const auto& varying : kVarying) set(emitter, varying.first, "0");
    for (const auto& pair : kPairs) set(emitter, pair.first, "0 0");
    set(emitter, "duration", "-1");
    set(emitter, "life", "1");
    set(emitter, "angle", "90");
    set(emitter, "start-size", "32");
    set(emitter, "end-size", "-1");
    set(emitter, "start-color", "#fff");
    return emitter;
}

// Takes a copy, because it completes the numbers before writing them.
std::string toPropertyList(Emitter emitter) {
    if (emitter.texture.empty() || emitter.count < 1)
        throw Error(emitter.name + " needs a texture and a count");
    for (const std::string channel : kChannels) {
        for (const auto& key : {channel, channel + "Variance"}) {
            // emplace() leaves existing keys alone, so this fills in the end colour only where
            // none was given: the start colour with alpha 0. A start of "#ff0000" thus ends with
            // endRed 1 and endAlpha 0, fading out.
            emitter.numbers.emplace("end" + key, channel == "Alpha" ? 0 : emitter.numbers["start" + key]);
        }
    }

    pugi::xml_document document;
    auto plist = document.append_child("plist");
    plist.append_attribute("version") = "1.0";
    auto dict = plist.append_child("dict");
    // Appends a key and then its value, the order that a <dict> needs, and returns the value's
    // text to be filled in. For true and false the element's name is the value, so the text stays
    // empty.
    const auto add = [&](const std::string& key, const char* type) {
        dict.append_child("key").text() = key.c_str();
        return dict.append_child(type).text();
    };
    add("texture", "string") = emitter.texture.c_str();
    add("count", "integer") = emitter.count;
    add("additive", emitter.additive ? "true" : "false");
    for (const auto& [key, number] : emitter.numbers) add(key, "real") = formatNumber(number).c_str();
    std::ostringstream text;
    document.save(text);
    return text.str();
}

}  // namespace

Jobs planPropertyList(const Source& source) {
    const std::string text = readFile(source.path);
    pugi::xml_document document;
    parseXml(document, text);
    if (!document.child("plist")) throw Error("the root element should be <plist>");
    checkValue(document.child("plist").first_child());
    // Outputs are bare file names, so the source's folder is dropped.
    return {copyText(source.name.filename(), text)};
}

Jobs planParticles(const Source& source) {
    std::vector<Emitter> emitters;
    forEachLine(readFile(source.path), [&](std::string_view line) {
        if (line.starts_with('[') && line.ends_with(']')) {
            emitters.push_back(defaultEmitter(line.substr(1, line.size() - 2)));
            return;
        }
        const size_t equals = line.find('=');
        if (equals == line.npos || emitters.empty()) throw Error("expected [Name.plist], then key = value");
        const auto key = trim(line.substr(0, equals));
        const auto value = trim(line.substr(equals + 1));
        // "like" copies every setting of the model, so lines above it in the same section are lost
        // and lines below it adjust the copy.
        if (key != "like") return set(emitters.back(), key, value);
        const auto model = std::ranges::find(emitters, value, &Emitter::name);
        if (model == emitters.end()) throw Error(fmt::format("no earlier emitter is called {}", value));
        // Saved first, because the assignment overwrites the name, which is also the output file.
        const std::string name = emitters.back().name;
        emitters.back() = *model;
        emitters.back().name = name;
    });
    Jobs jobs;
    for (const auto& emitter : emitters) jobs.push_back(copyText(emitter.name, toPropertyList(emitter)));
    return jobs;
}

}  // namespace bake
