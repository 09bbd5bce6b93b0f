// An emitter of small pictures that fly, turn, grow and fade, made from a particle property list. It is a
// node: it emits while on the stage, and draws all its particles in one call.
#pragma once

#include <string>
#include <vector>

#include "engine/particles/ParticleSettings.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace engine {

class ParticleSystem : public Node {
public:
    // Where the particles live once they are out.
    enum class PositionType {
        // They stay where they were emitted, whichever of the emitter and its ancestors moves.
        kFree,
        // They follow the emitter's ancestors, but not the emitter's own moves.
        kRelative,
        // They move, turn and scale with the emitter.
        kGrouped,
    };

    // A missing or damaged file is reported once and gives a system that never emits. One made from settings
    // without any particles does not emit either.
    explicit ParticleSystem(const std::string& file);
    explicit ParticleSystem(const ParticleSettings& settings);

    static ParticleSystem* create(const std::string& file) { return make<ParticleSystem>(file); }

    // The property list that it was made from; empty for one made from settings.
    const std::string& file() const { return file_; }

    // Lets every particle go and emits again from the start, for the whole duration.
    void resetSystem();
    // Stops emitting; the particles that are out live their lives.
    void stopSystem();
    // Emitting, or particles still out.
    bool isActive() const { return emitting_ || !particles_.empty(); }
    bool isEmitting() const { return emitting_; }
    int getParticleCount() const { return static_cast<int>(particles_.size()); }
    // Once it has stopped and its last particle has died, the system leaves its parent.
    void setAutoRemoveOnFinish(bool autoRemove) { autoRemove_ = autoRemove; }

    // Seconds of emission from the start, or ParticleSettings::kForever.
    float getDuration() const { return settings_.duration; }
    void setDuration(float seconds) { settings_.duration = seconds; }
    // The most particles out at once.
    void setTotalParticles(int count);
    // Particles born each second.
    void setEmissionRate(float perSecond) { settings_.emissionRate = perSecond; }

    // The colour at birth and at death. Particles that are out keep the colours that they were born with.
    void setStartColor(Color color) { settings_.startColor = toRgba(color); }
    void setEndColor(Color color) { settings_.endColor = toRgba(color); }

    Texture* getTexture() const { return texture_; }
    void setTexture(Texture* texture) { texture_ = texture; }
    // Reported once when the picture is missing; the particles then move unseen.
    void setTexture(const std::string& file);
    // Additive blending brightens what lies beneath, as light does; normal blending covers it.
    void setBlendAdditive(bool additive) { settings_.additive = additive; }

    // Best chosen before emission: the particles that are out would jump to where the new type puts them.
    void setPositionType(PositionType type) { positionType_ = type; }

    NodeDescription describe() const override {
        return {.kind = NodeDescription::Kind::kParticles, .file = file_};
    }

    // Where each particle is now, in the space that the emitter's root node shows: for tests and playtest.
    std::vector<Vec2> particlePositions() const;

protected:
    void update(float seconds) override;
    void draw(Renderer& renderer, const Transform& transform) override;

private:
    struct Particle {
        // From the point where it was born, in the emitter's space.
        Vec2 offset;
        Vec2 velocity;
        // The emitter's origin at birth, in the space that the position type names.
        Vec2 birthPoint;
        float radialAcceleration = 0;
        float tangentialAcceleration = 0;
        float age = 0;
        float life = 0;
        float startSize = 0;
        float endSize = 0;
        float startSpin = 0;
        float endSpin = 0;
        Rgba startColor;
        Rgba endColor;
    };

    static Rgba toRgba(Color colour);

    void emit(float age, Vec2 birthPoint);
    void advance(Particle& particle, float seconds) const;
    // The emitter's origin, in the space where the particles of its position type stay.
    Vec2 birthPoint() const;
    // Maps a birth point to the emitter's space as it stands now.
    Transform fromBirthSpace() const;

    std::string file_;
    ParticleSettings settings_;
    Ref<Texture> texture_;
    PositionType positionType_ = PositionType::kFree;
    std::vector<Particle> particles_;
    // Kept from frame to frame, so that drawing allocates nothing once the system is full.
    std::vector<Vertex> vertices_;
    // Seconds, in double precision, so that a long emission keeps its rate.
    double elapsed_ = 0;
    // Time owed to emission that has not yet made a particle.
    double emissionDebt_ = 0;
    bool emitting_ = true;
    bool autoRemove_ = false;
};

}  // namespace engine
