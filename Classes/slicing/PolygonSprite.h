// A textured polygon bound to a Box2D body: it shows the body's fixture, 32 layer units to the metre, moves
// the body when it is moved, and carries the state of the swipe that is cutting it. `Wood` is a whole
// vegetable: a box body of its picture's size. Every piece made by a cut is a plain PolygonSprite that
// shares the vegetable's picture.
#pragma once

#include <box2d/box2d.h>

#include <string>

#include "Classes/slicing/FilledPolygon.h"

namespace engine {
class ParticleSystem;
}

namespace game {

// Layer units to the metre on the slicing board.
inline constexpr float PTM_RATIO = 32;

class PolygonSprite : public FilledPolygon {
public:
    // Null when the body has no polygon to show.
    static PolygonSprite* spriteWithTexture(engine::Texture* texture, b2Body* body, bool original);
    static PolygonSprite* spriteWithFile(const std::string& file, b2Body* body, bool original);

    bool initWithFileBodyOriginal(const std::string& file, b2Body* body, bool original);
    bool initWithTextureBodyOriginal(engine::Texture* texture, b2Body* body, bool original);

    // Also moves the body there, keeping its angle.
    void setPosition(engine::Vec2 position);
    // The anchor stays at the body's origin.
    void setAnchorPoint(engine::Vec2) {}

    // Pieces collide with whole vegetables and the walls, but never with each other (their group).
    void activateCollisions();
    void deactivateCollisions();

    virtual b2Body* createBody(b2World* world, b2Vec2 position, float angle,
                               const std::vector<b2Vec2>& vertices, float density, float friction,
                               float restitution);

    b2Body* getBody() const { return body_; }
    void setBody(b2Body* body) { body_ = body; }
    bool getOriginal() const { return original_; }
    void setOriginal(bool original) { original_ = original; }
    b2Vec2 getCentroid() const { return centroid_; }
    void setCentroid(b2Vec2 centroid) { centroid_ = centroid; }
    bool getSliceEntered() const { return sliceEntered_; }
    void setSliceEntered(bool entered) { sliceEntered_ = entered; }
    bool getSliceExited() const { return sliceExited_; }
    void setSliceExited(bool exited) { sliceExited_ = exited; }
    b2Vec2 getEntryPoint() const { return entryPoint_; }
    void setEntryPoint(b2Vec2 point) { entryPoint_ = point; }
    b2Vec2 getExitPoint() const { return exitPoint_; }
    void setExitPoint(b2Vec2 point) { exitPoint_ = point; }
    // Milliseconds: the swipe that entered must leave before then.
    double getSliceEntryTime() const { return sliceEntryTime_; }
    void setSliceEntryTime(double time) { sliceEntryTime_ = time; }
    engine::ParticleSystem* getSplurt() const { return splurt_; }
    void setSplurt(engine::ParticleSystem* splurt) { splurt_ = splurt; }

private:
    // The world owns it; whoever removes the sprite destroys it.
    b2Body* body_ = nullptr;
    bool original_ = false;
    b2Vec2 centroid_{0, 0};
    bool sliceEntered_ = false;
    bool sliceExited_ = false;
    b2Vec2 entryPoint_{0, 0};
    b2Vec2 exitPoint_{0, 0};
    double sliceEntryTime_ = 0;
    engine::ParticleSystem* splurt_ = nullptr;
};

class Wood : public PolygonSprite {
public:
    static constexpr float kDensity = 2.0f;
    static constexpr float kFriction = 0.7f;
    static constexpr float kRestitution = 0.2f;

    // A vegetable whose picture is centred on `position`, turned by `rotation` degrees. Null when the picture
    // is missing.
    static Wood* createWithFileName(b2World* world, engine::Vec2 position, float rotation,
                                    const std::string& file);
    bool initWithFile(b2World* world, engine::Vec2 position, float rotation, const std::string& file);
    // The same from one frame of a sprite sheet that TextureHelper has read: the frame's rectangle, measured
    // from the sheet's lower left, is the box, and its middle lands on `position`.
    static Wood* createWithTexture(b2World* world, engine::Texture* texture, engine::Vec2 position,
                                   float rotation, const std::string& name);
    bool initWithTexture(b2World* world, engine::Texture* texture, engine::Vec2 position, float rotation,
                         engine::Rect rect);

    // The angle is in degrees here, and the fixture keeps Box2D's own collision filter.
    b2Body* createBody(b2World* world, b2Vec2 position, float angle, const std::vector<b2Vec2>& vertices,
                       float density, float friction, float restitution) override;
};

}  // namespace game
