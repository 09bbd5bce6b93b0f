/*
 * Turns a property list into ParticleSettings. Small readers build key names from a stem and its
 * endings, and pass a fallback for what is left out. readParticleSettings() refuses a definition
 * without a texture, a count of at least 1 and a positive life; loadParticleSettings() wraps it
 * for a file and reports a refusal.
 */
#include "engine/particles/ParticleSettings.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/storage/Plist.h"

namespace engine {
namespace {

// More than any scene shows; a damaged count must not reserve the memory of millions.
constexpr int kMostParticles = 10000;

// The key "life" gives the value and "lifeVariance" the variance, and each has its own fallback.
Varying readVarying(const Plist& definition, const std::string& key, Varying fallback) {
    return {definition[key].asFloat(fallback.value), definition[key + "Variance"].asFloat(fallback.variance)};
}

Vec2 readPair(const Plist& definition, const std::string& key) {
    return {definition[key + "X"].asFloat(), definition[key + "Y"].asFloat()};
}

// Keys are joined from three parts, such as "start", "Red" and "Variance".
Rgba readColor(const Plist& definition, const std::string& key, Rgba fallback, const char* suffix = "") {
    const auto channel = [&](const char* name, float otherwise) {
        return definition[key + name + suffix].asFloat(otherwise);
    };
    return {channel("Red", fallback.r), channel("Green", fallback.g), channel("Blue", fallback.b),
            channel("Alpha", fallback.a)};
}

}  // namespace

std::optional<ParticleSettings> readParticleSettings(const Plist& definition) {
    ParticleSettings settings;
    settings.texture = definition["texture"].asString();
    settings.totalParticles = definition["count"].asInt();
    settings.life = readVarying(definition, "life", settings.life);
    // The test for a positive life also protects the division below.
    if (settings.texture.empty() || settings.totalParticles < 1 || settings.life.value <= 0)
        return std::nullopt;
    // Capped before the rate is worked out, so that the two agree: a count of 20000 with a life of
    // 2 gives 10000 particles at 5000 a second.
    settings.totalParticles = std::min(settings.totalParticles, kMostParticles);
    settings.emissionRate = static_cast<float>(settings.totalParticles) / settings.life.value;

    settings.duration = definition["duration"].asFloat(settings.duration);
    settings.additive = definition["additive"].asBool();
    settings.angle = readVarying(definition, "angle", settings.angle);
    settings.speed = readVarying(definition, "speed", settings.speed);
    settings.gravity = readPair(definition, "gravity");
    settings.radialAcceleration = readVarying(definition, "radialAcceleration", {});
    settings.tangentialAcceleration = readVarying(definition, "tangentialAcceleration", {});
    settings.positionVariance = readPair(definition, "positionVariance");
    settings.startSize = readVarying(definition, "startSize", settings.startSize);
    settings.endSize = readVarying(definition, "endSize", settings.endSize);
    settings.startSpin = readVarying(definition, "startSpin", {});
    settings.endSpin = readVarying(definition, "endSpin", {});
    settings.startColor = readColor(definition, "start", settings.startColor);
    settings.startColorVariance = readColor(definition, "start", {0, 0, 0, 0}, "Variance");
    // Without an end colour, the start colour fades out.
    Rgba faded = settings.startColor;
    // The fallback goes channel by channel: a definition that gives just an end red takes green
    // and blue from the start colour, and an alpha of 0.
    faded.a = 0;
    settings.endColor = readColor(definition, "end", faded);
    // Falls back to the start variance, which must therefore have been read already.
    settings.endColorVariance = readColor(definition, "end", settings.startColorVariance, "Variance");
    return settings;
}

std::optional<ParticleSettings> loadParticleSettings(std::string_view file) {
    const auto definition = Plist::load(file);
    if (!definition) return std::nullopt;
    auto settings = readParticleSettings(*definition);
    if (!settings) reportMissing(file, "not a particle definition: it needs a texture, a count and a life");
    return settings;
}

}  // namespace engine
