// Builds a scene's content in one call each: a sprite, a full-screen background, a label or a skeleton,
// placed, scaled for the window and added to its parent; slots shown and hidden by name; the two common
// sound effects, a pulse, a particle system, and a physics body from a shape file. Positions are window
// units already (design positions times POSX and POSY: see `at` in Layout.h).
#pragma once

#include <string>

#include "engine/action/Action.h"
#include "engine/core/Geometry.h"

class b2Body;
class b2World;

namespace engine {
class Label;
class Node;
class ParticleSystem;
class SkeletonNode;
class Sprite;
}  // namespace engine

namespace game {
// The module of free helpers. Inline, so that every scene of the game calls them by their own names.
inline namespace SceneHelpers {

// A sprite on a layer is scaled for the window; on any other parent it keeps scale 1.
engine::Sprite* createSprite(engine::Node* parent, const std::string& file, engine::Vec2 position, int z = 0);
engine::Sprite* createSprite(engine::Node* parent, const std::string& file, float x, float y, int z = 0);
// Shows the part `texels` of the picture, measured from its top left.
engine::Sprite* createSprite(engine::Node* parent, const std::string& file, engine::Rect texels, float x,
                             float y);

// At the window's centre. A wide-screen picture, when there is one, is shown unscaled in the wide layout.
engine::Sprite* createBackground(engine::Node* parent, const std::string& file,
                                 const char* wideFile = nullptr);

// Anchored at (0.5, 0.7), so the text sits a little below `y`; added at local z 1.
engine::Label* createLabelSystem(engine::Node* parent, const std::string& text, const std::string& font,
                                 float x, float y, float fontSize, engine::Color colour, int tag);

// Plays "Idle" in a loop on track 1 from the start.
engine::SkeletonNode* createSkeletonAnimation(engine::Node* parent, const std::string& jsonFile,
                                              const std::string& atlasFile, float scale,
                                              engine::Vec2 position, int z);
void ShowSlot(engine::SkeletonNode* skeleton, const std::string& slotName);
// Hides every slot whose name holds `part`, as a clothing category's.
void HideSlotSubStr(engine::SkeletonNode* skeleton, const std::string& part);

// Writes the names of the skeleton's animations to the debug log, for whoever builds a scene with it.
void PrintAllAnimation(const engine::SkeletonNode* skeleton);

void TapSound();
void PutSound();

// Grows the node by 0.1 and back every second, after `delay`, for as long as it lives. A node that pulses
// already is left alone; stop its actions first for a fresh pulse.
constexpr int kPulseTag = 5556;
void ScaleInOutEffect(engine::Node* node, float delay);

// A released tool's trip home, in `seconds`. Two moves on one node add up, so a trip still on its way would
// carry the tool past home: sendHome stops it before the new trip starts, and a scene calls stopGoingHome
// when the child takes the tool again. `home` is in window units.
constexpr int kGoingHomeTag = 5557;
constexpr float kGoingHomeSeconds = 0.3f;
void sendHome(engine::Node* node, engine::Vec2 home, float seconds = kGoingHomeSeconds);
// The same for a trip of the scene's own making, an eased one for instance.
void sendHome(engine::Node* node, engine::ActionPtr trip);
void stopGoingHome(engine::Node* node);

engine::ParticleSystem* AddParticle(engine::Node* parent, const std::string& plistFile, engine::Vec2 position,
                                    bool stopNow, bool autoRemove, int z);

// Shape files are read once and kept for the process (see ShapeCache.h).
void AddShapeFile(const std::string& plistFile);
// A bullet body at (x, y) window units, 32 to the metre, with the node as its user data and the named shape's
// fixtures. Null, after a report, for a shape that no loaded file has.
b2Body* AddBodyUsingShapes(b2World* world, engine::Node* node, const std::string& shapeName, float x, float y,
                           bool dynamic);

}  // namespace SceneHelpers
}  // namespace game
