// What an emitter does, as a particle property list says it (see docs/assets.md for its keys).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Geometry.h"

namespace engine {

class Plist;

// A colour with channels from 0 to 1, fine enough to be mixed and varied.
struct Rgba {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;
};

// A value and how far it may stray either side of it.
struct Varying {
    float value = 0;
    float variance = 0;
};

struct ParticleSettings {
    static constexpr float kForever = -1;
    // As an end size: the particle keeps its start size.
    static constexpr float kStartSize = -1;

    std::string texture;
    int totalParticles = 0;
    float emissionRate = 0;
    float duration = kForever;
    bool additive = false;
    Varying life{1};
    // Degrees anticlockwise from the right.
    Varying angle{90};
    Varying speed;
    Vec2 gravity;
    // Away from the point of birth, and anticlockwise round it.
    Varying radialAcceleration;
    Varying tangentialAcceleration;
    Vec2 positionVariance;
    // The side of the particle's square.
    Varying startSize{32};
    Varying endSize{kStartSize};
    // Degrees clockwise.
    Varying startSpin;
    Varying endSpin;
    Rgba startColor;
    Rgba startColorVariance{0, 0, 0, 0};
    Rgba endColor{1, 1, 1, 0};
    Rgba endColorVariance{0, 0, 0, 0};
};

// Nothing, and a report naming the file, when the file is missing or says no texture or count. The emission
// rate is the count over the life, so that a steady emitter keeps about `count` particles out.
std::optional<ParticleSettings> loadParticleSettings(std::string_view file);
std::optional<ParticleSettings> readParticleSettings(const Plist& definition);

}  // namespace engine
