/*
 * Simulates an emitter's particles and draws them as one batch of textured triangles. update()
 * moves the living, drops the expired and then pays off a running debt of time in births; emit()
 * sends a newborn through the same advance() to make up for the part of the frame it has missed. A
 * particle stores its birth point apart from its offset, so birthPoint() and fromBirthSpace() must
 * agree on the space for each PositionType.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

constexpr int kVerticesPerParticle = 6;

float vary(Varying varying) {
    return varying.value + varying.variance * randomBetween(-1, 1);
}

float channel(float value, float variance) {
    return std::clamp(value + variance * randomBetween(-1, 1), 0.f, 1.f);
}

Rgba vary(Rgba colour, Rgba variance) {
    // Named, so that the order in which chance is drawn does not rest on the compiler.
    const float r = channel(colour.r, variance.r);
    const float g = channel(colour.g, variance.g);
    const float b = channel(colour.b, variance.b);
    const float a = channel(colour.a, variance.a);
    return {r, g, b, a};
}

std::uint8_t toByte(float fraction) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(fraction, 0.f, 1.f) * 255));
}

}  // namespace

// A file that gives no settings leaves the defaults, whose count of 0 means that nothing is
// emitted.
ParticleSystem::ParticleSystem(const std::string& file)
    : ParticleSystem(loadParticleSettings(file).value_or(ParticleSettings{})) {
    file_ = file;
}

ParticleSystem::ParticleSystem(const ParticleSettings& settings) : settings_(settings) {
    if (!settings_.texture.empty()) setTexture(settings_.texture);
    setTotalParticles(settings_.totalParticles);
    emitting_ = settings_.totalParticles > 0;
    scheduleUpdate();
}

Rgba ParticleSystem::toRgba(Color colour) {
    return {colour.r / 255.f, colour.g / 255.f, colour.b / 255.f, colour.a / 255.f};
}

void ParticleSystem::setTexture(const std::string& file) {
    texture_ = textures().get(file);
}

// The emission rate stays as it is. Shrinking drops particles from the end of the list, where the
// youngest are.
void ParticleSystem::setTotalParticles(int count) {
    settings_.totalParticles = std::max(count, 0);
    if (std::ssize(particles_) > settings_.totalParticles) particles_.resize(settings_.totalParticles);
    particles_.reserve(settings_.totalParticles);
    vertices_.reserve(static_cast<std::size_t>(settings_.totalParticles) * kVerticesPerParticle);
}

void ParticleSystem::resetSystem() {
    particles_.clear();
    elapsed_ = 0;
    emissionDebt_ = 0;
    emitting_ = settings_.totalParticles > 0;
}

void ParticleSystem::stopSystem() {
    emitting_ = false;
    emissionDebt_ = 0;
}

Vec2 ParticleSystem::birthPoint() const {
    switch (positionType_) {
        case PositionType::kFree: return worldTransform().origin;
        case PositionType::kRelative: return localTransform().origin;
        case PositionType::kGrouped: break;
    }
    return {};
}

// Undoes the present transform for a point noted at birth. A free particle born at world x 100
// gets local x -30 once an unturned, unscaled emitter has moved to 130, and so is still drawn at
// 100. kRelative does the same with localTransform().
Transform ParticleSystem::fromBirthSpace() const {
    switch (positionType_) {
        case PositionType::kFree: return worldTransform().inverse();
        case PositionType::kRelative: return localTransform().inverse();
        case PositionType::kGrouped: break;
    }
    return {};
}

void ParticleSystem::update(float seconds) {
    if (seconds <= 0) return;
    // The living move before any are born, as emit() already brings a newborn to the end of the
    // frame.
    std::erase_if(particles_, [&](Particle& particle) {
        advance(particle, seconds);
        return particle.age >= particle.life;
    });

    if (emitting_) {
        const bool finite = settings_.duration >= 0;
        // Emission ends within the frame, at the very moment that the duration runs out.
        const double window =
            finite ? std::clamp(settings_.duration - elapsed_, 0.0, double{seconds}) : seconds;
        // The full step counts here, but the debt grows by the window alone: with a duration of 1,
        // 0.99 elapsed and a step of 0.02, that is 0.01.
        elapsed_ += seconds;
        if (settings_.emissionRate > 0 && window > 0) {
            const double interval = 1.0 / settings_.emissionRate;
            const Vec2 birth = birthPoint();
            emissionDebt_ += window;
            // At 100 births a second, a step of 0.025 pays for two, aged 0.015 and 0.005, and
            // 0.005 is carried over to the next frame.
            while (emissionDebt_ >= interval) {
                // A full system lets the births go by, rather than save them for a crowd later. None dies
                // before the next frame, so the rest of this one's go by too.
                if (std::ssize(particles_) >= settings_.totalParticles) {
                    // Keeps the fraction of an interval, so that the rhythm of births is not
                    // disturbed.
                    emissionDebt_ = std::fmod(emissionDebt_, interval);
                    break;
                }
                emissionDebt_ -= interval;
                emit(static_cast<float>(emissionDebt_ + (seconds - window)), birth);
            }
        }
        if (finite && elapsed_ >= settings_.duration) stopSystem();
    }
    // This comes last because the parent's Ref may be what keeps the object alive.
    if (autoRemove_ && !isActive()) removeFromParent();
}

void ParticleSystem::emit(float age, Vec2 birthPoint) {
    Particle particle;
    particle.birthPoint = birthPoint;
    // The draws stand in separate statements to fix their order; moving one would change what a
    // given seed produces.
    const float x = settings_.positionVariance.x * randomBetween(-1, 1);
    const float y = settings_.positionVariance.y * randomBetween(-1, 1);
    particle.offset = {x, y};
    particle.life = vary(settings_.life);
    const float direction = toRadians(vary(settings_.angle));
    const float speed = vary(settings_.speed);
    particle.velocity = Vec2{std::cos(direction), std::sin(direction)} * speed;
    particle.radialAcceleration = vary(settings_.radialAcceleration);
    particle.tangentialAcceleration = vary(settings_.tangentialAcceleration);
    particle.startSize = std::max(vary(settings_.startSize), 0.f);
    // The sign is tested before any variance is added, and keeping the start size draws no random
    // number.
    particle.endSize =
        settings_.endSize.value < 0 ? particle.startSize : std::max(vary(settings_.endSize), 0.f);
    particle.startSpin = vary(settings_.startSpin);
    particle.endSpin = vary(settings_.endSpin);
    particle.startColor = vary(settings_.startColor, settings_.startColorVariance);
    particle.endColor = vary(settings_.endColor, settings_.endColorVariance);
    // Born earlier within the frame, it has already flown for a while.
    advance(particle, age);
    // A variance larger than the life can give a life of 0 or less. Such a particle is not stored,
    // so age / life in draw() has a positive divisor.
    if (particle.age < particle.life) particles_.push_back(particle);
}

void ParticleSystem::advance(Particle& particle, float seconds) const {
    particle.age += seconds;
    const float distance = particle.offset.length();
    // At the birth point itself there is no outward direction, so the radial and tangential parts
    // are zero and nothing is divided by zero.
    const Vec2 outward = distance > 0 ? particle.offset / distance : Vec2{};
    const Vec2 anticlockwise{-outward.y, outward.x};
    const Vec2 acceleration = settings_.gravity + outward * particle.radialAcceleration +
                              anticlockwise * particle.tangentialAcceleration;
    particle.velocity += acceleration * seconds;
    // The new velocity is used: from rest, under a gravity of -100, a step of 0.1 gives a speed of
    // -10 and a move of -1.
    particle.offset += particle.velocity * seconds;
}

std::vector<Vec2> ParticleSystem::particlePositions() const {
    const Transform place = fromBirthSpace();
    const Transform toWorld = worldTransform();
    std::vector<Vec2> positions;
    for (const Particle& particle : particles_) {
        const Vec2 local =
            particle.offset + (positionType_ == PositionType::kGrouped ? Vec2{} : place(particle.birthPoint));
        positions.push_back(toWorld(local));
    }
    return positions;
}

void ParticleSystem::draw(Renderer& renderer, const Transform& transform) {
    if (!texture_ || particles_.empty()) return;
    const bool grouped = positionType_ == PositionType::kGrouped;
    const Transform place = grouped ? Transform{} : fromBirthSpace();
    // The particle's size is its width, so a 64 by 32 texture at size 32 is drawn 32 by 16.
    const float aspect = texture_->size().height / std::max(texture_->size().width, 1.f);
    const Rgba tint = toRgba(getColor());
    const float opacity = static_cast<float>(getOpacity()) / 255;

    vertices_.clear();
    for (const Particle& particle : particles_) {
        const float t = particle.age / particle.life;
        const float alpha = mix(particle.startColor.a, particle.endColor.a, t) * opacity;
        const float side = mix(particle.startSize, particle.endSize, t);
        if (alpha <= 0 || side <= 0) continue;
        const auto premultiply = [&](float from, float to, float node) {
            // Premultiplied by alpha: full red under a white tint at alpha 0.5 becomes 128.
            return toByte(mix(from, to, t) * node * alpha);
        };
        const Color color{premultiply(particle.startColor.r, particle.endColor.r, tint.r),
                          premultiply(particle.startColor.g, particle.endColor.g, tint.g),
                          premultiply(particle.startColor.b, particle.endColor.b, tint.b), toByte(alpha)};

        // The spin turns clockwise.
        const float spin = -toRadians(mix(particle.startSpin, particle.endSpin, t));
        const Vec2 across = Vec2{std::cos(spin), std::sin(spin)} * (side / 2);
        const Vec2 up = Vec2{-std::sin(spin), std::cos(spin)} * (side * aspect / 2);
        const Vec2 centre = particle.offset + (grouped ? Vec2{} : place(particle.birthPoint));
        const Vertex bottomLeft{centre - across - up, {0, 1}, color};
        const Vertex bottomRight{centre + across - up, {1, 1}, color};
        const Vertex topLeft{centre - across + up, {0, 0}, color};
        const Vertex topRight{centre + across + up, {1, 0}, color};
        // Two triangles that share the diagonal from bottom right to top left.
        vertices_.insert(vertices_.end(), {bottomLeft, bottomRight, topLeft, topLeft, bottomRight, topRight});
    }
    renderer.drawTriangles(*texture_, transform, vertices_,
                           settings_.additive ? Blend::kAdditive : Blend::kNormal);
}

}  // namespace engine
