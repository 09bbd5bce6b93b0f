/*
 * Binds a textured polygon to a Box2D body and builds whole vegetables as box bodies. A body is
 * made first, its first fixture's corners become the sprite's outline, and the body's user data
 * then points back to the sprite so that ray hits can find it. Corners stay in the body's own
 * coordinates, scaled from metres to layer units, and these also choose the part of the picture
 * shown. The body's origin therefore has to sit at the picture's corner, not at its middle.
 */
#include "Classes/slicing/PolygonSprite.h"

#include <cmath>

#include "Classes/slicing/Box2dHelper.h"
#include "Classes/slicing/TextureHelper.h"
#include "engine/render/TextureCache.h"

namespace game {
namespace {

constexpr uint16 kPiecesCategory = 1;
constexpr uint16 kPiecesMask = 1;

// Looks only at the first fixture in the body's list. A null body, a body without fixtures or a
// first fixture of another shape gives null, which makes the sprite's initialisation fail.
b2PolygonShape* polygonOf(b2Body* body) {
    b2Fixture* fixture = body ? body->GetFixtureList() : nullptr;
    if (!fixture || fixture->GetType() != b2Shape::e_polygon) return nullptr;
    return static_cast<b2PolygonShape*>(fixture->GetShape());
}

}  // namespace

PolygonSprite* PolygonSprite::spriteWithTexture(engine::Texture* texture, b2Body* body, bool original) {
    auto* sprite = engine::make<PolygonSprite>();
    return sprite->initWithTextureBodyOriginal(texture, body, original) ? sprite : nullptr;
}

PolygonSprite* PolygonSprite::spriteWithFile(const std::string& file, b2Body* body, bool original) {
    auto* sprite = engine::make<PolygonSprite>();
    return sprite->initWithFileBodyOriginal(file, body, original) ? sprite : nullptr;
}

bool PolygonSprite::initWithFileBodyOriginal(const std::string& file, b2Body* body, bool original) {
    engine::Texture* texture = engine::textures().get(file);
    return texture && initWithTextureBodyOriginal(texture, body, original);
}

bool PolygonSprite::initWithTextureBodyOriginal(engine::Texture* texture, b2Body* body, bool original) {
    const b2PolygonShape* shape = polygonOf(body);
    if (!shape) return false;
    std::vector<engine::Vec2> points;
    for (int k = 0; k < shape->m_count; ++k) {
        // A corner 2 metres from the body's origin stands 64 units from the node's, and takes its
        // texture coordinate from there.
        points.push_back({shape->m_vertices[k].x * PTM_RATIO, shape->m_vertices[k].y * PTM_RATIO});
    }
    if (!initWithMember(points, texture)) return false;
    // Assigned after the last step that can fail, so a caller may destroy the body on failure
    // without leaving a stale pointer here.
    body_ = body;
    // Stored as a Node pointer because polygonSpriteOf reads it back as one before its
    // dynamic_cast; storing another pointer type could give a different address.
    body->GetUserData().pointer = reinterpret_cast<uintptr_t>(static_cast<engine::Node*>(this));
    original_ = original;
    // The centre of mass in body coordinates, the same space as the entry and exit points that
    // RaycastCallback measures against it.
    centroid_ = body->GetLocalCenter();
    sliceEntered_ = false;
    sliceExited_ = false;
    entryPoint_.SetZero();
    exitPoint_.SetZero();
    sliceEntryTime_ = 0;
    return true;
}

void PolygonSprite::setPosition(engine::Vec2 position) {
    Node::setPosition(position);
    // Converts to metres for the body. Without a body only the node moves.
    if (body_) body_->SetTransform({position.x / PTM_RATIO, position.y / PTM_RATIO}, body_->GetAngle());
}

void PolygonSprite::activateCollisions() {
    b2Fixture* fixture = body_->GetFixtureList();
    // Edits a copy of the present filter, so its group index is kept. The body must have a
    // fixture.
    b2Filter filter = fixture->GetFilterData();
    filter.categoryBits = kPiecesCategory;
    filter.maskBits = kPiecesMask;
    fixture->SetFilterData(filter);
}

void PolygonSprite::deactivateCollisions() {
    b2Fixture* fixture = body_->GetFixtureList();
    b2Filter filter = fixture->GetFilterData();
    // With no category and no mask, Box2D's bit test fails against every fixture. Ray casts do not
    // consult the filter, so a swipe still finds the piece.
    filter.categoryBits = 0;
    filter.maskBits = 0;
    fixture->SetFilterData(filter);
}

// The angle goes on unchanged, in radians, unlike in Wood's override.
b2Body* PolygonSprite::createBody(b2World* world, b2Vec2 position, float angle,
                                  const std::vector<b2Vec2>& vertices, float density, float friction,
                                  float restitution) {
    b2Filter filter;
    filter.categoryBits = kPiecesCategory;
    filter.maskBits = kPiecesMask;
    return makePolygonBody(world, position, angle, vertices, density, friction, restitution, filter);
}

Wood* Wood::createWithFileName(b2World* world, engine::Vec2 position, float rotation,
                               const std::string& file) {
    auto* wood = engine::make<Wood>();
    return wood->initWithFile(world, position, rotation, file) ? wood : nullptr;
}

bool Wood::initWithFile(b2World* world, engine::Vec2 position, float rotation, const std::string& file) {
    engine::Texture* texture = engine::textures().get(file);
    if (!texture) return false;
    const auto [w, h] = texture->size();
    const std::vector<b2Vec2> box{
        {0, h / PTM_RATIO}, {0, 0}, {w / PTM_RATIO, 0}, {w / PTM_RATIO, h / PTM_RATIO}};

    // The body's origin is the picture's lower left corner, placed so that the picture's centre is on
    // `position` however it is turned.
    const float r = std::sqrt(w * w / 4 + h * h / 4);
    // The angle between the upright and the diagonal from corner to centre. For a 64 by 48 picture
    // r is 40; unturned at (320, 240), the origin comes to (288, 216) units, or (9, 6.75) metres.
    const float e = engine::toDegrees(std::asin((w / 2) / r));
    const float f = engine::toRadians(rotation - e);
    const b2Vec2 origin{(position.x + r * std::sin(f)) / PTM_RATIO,
                        (position.y - r * std::cos(f)) / PTM_RATIO};

    b2Body* body = createBody(world, origin, rotation, box, kDensity, kFriction, kRestitution);
    body->GetUserData().pointer = reinterpret_cast<uintptr_t>(static_cast<engine::Node*>(this));
    if (initWithTextureBodyOriginal(texture, body, true)) return true;
    // The world would otherwise keep a body whose user data points to a sprite that was never
    // finished.
    world->DestroyBody(body);
    return false;
}

Wood* Wood::createWithTexture(b2World* world, engine::Texture* texture, engine::Vec2 position, float rotation,
                              const std::string& name) {
    auto* wood = engine::make<Wood>();
    // An unknown name gives an empty rectangle, which initWithTexture turns down, so the sheet
    // must have been read before.
    const engine::Rect rect = TextureHelper::shareTextureHelper().getRectByName(name);
    return wood->initWithTexture(world, texture, position, rotation, rect) ? wood : nullptr;
}

bool Wood::initWithTexture(b2World* world, engine::Texture* texture, engine::Vec2 position, float rotation,
                           engine::Rect rect) {
    if (!texture || rect.width <= 0 || rect.height <= 0) return false;
    const auto [x, y, w, h] = rect;
    // Here y is the frame's upper edge, measured up from the sheet's bottom: y 216 and height 32
    // span 184 to 216. The body's origin stays at the sheet's corner, so the corners pick out this
    // frame of the picture.
    std::vector<b2Vec2> corners{{x / PTM_RATIO, y / PTM_RATIO},
                                {x / PTM_RATIO, (y - h) / PTM_RATIO},
                                {(x + w) / PTM_RATIO, (y - h) / PTM_RATIO},
                                {(x + w) / PTM_RATIO, y / PTM_RATIO}};
    const std::vector<b2Vec2> box = Box2dHelper::arrangeVertices(corners);

    // Turns the frame's middle about the body's origin onto `position`.
    const engine::Vec2 middle{x + w / 2, y - h / 2};
    // With the middle at (30, 40) and no rotation r is 50, and the origin falls 30 left of and 40
    // below `position`.
    const float r = middle.length();
    const float g = engine::toRadians(rotation - engine::toDegrees(std::atan(middle.x / middle.y)));
    const b2Vec2 origin{(position.x + r * std::sin(g)) / PTM_RATIO,
                        (position.y - r * std::cos(g)) / PTM_RATIO};

    b2Body* body = createBody(world, origin, rotation, box, kDensity, kFriction, kRestitution);
    if (initWithTextureBodyOriginal(texture, body, true)) return true;
    world->DestroyBody(body);
    return false;
}

b2Body* Wood::createBody(b2World* world, b2Vec2 position, float angle, const std::vector<b2Vec2>& vertices,
                         float density, float friction, float restitution) {
    // The default filter has category 1 and a full mask, so a vegetable meets pieces, whose mask
    // is 1.
    return makePolygonBody(world, position, engine::toRadians(angle), vertices, density, friction,
                           restitution, b2Filter{});
}

}  // namespace game
