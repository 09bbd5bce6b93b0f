// Trash hub, phase 3: the growth takes hold: a glow blinks in the grass and a creeper climbs up the whole
// screen, shaking as it grows. Ends by itself when the creeper has risen.
#include "Classes/kit/KxActions.h"
#include "Classes/kit/Layout.h"
#include "Classes/trash/HubPhase.h"
#include "engine/action/Actions.h"
#include "engine/scene/Sprite.h"

namespace game {
namespace {

constexpr engine::Vec2 kGlowAt{480, 220};
// The anchor is at the foot, so the climb of 1075 from -1047 leaves the foot at 28, in design
// units.
constexpr engine::Vec2 kCreeperAt{493, -1047};
constexpr engine::Vec2 kCreeperAnchor{0.55f, 0};
constexpr engine::Vec2 kCreeperRise{0, 1075};
constexpr engine::Vec2 kGrassAt{505, 155};
constexpr int kGlowBright = 255;
constexpr int kGlowDim = 150;
constexpr float kBlinkSeconds = 0.2f;
constexpr float kShakeSeconds = 0.1f;
// In window units: the shake offsets are passed on without at(), so they do not scale with the
// layout.
constexpr float kShake = 2;
constexpr float kGlowAppears = 1;
constexpr float kGlowGrows = 0.3f;
constexpr float kCreeperSoundSeconds = 3.4f;
constexpr float kCreeperAppears = 2.4f;
constexpr float kCreeperRises = 3.4f;
constexpr float kPauseAtTop = 0.5f;

class Creeper : public HubPhase {
public:
    using HubPhase::HubPhase;

    // Three sprites run on one clock that starts here. The glow and the grass show after 1 second
    // and the creeper after 2.4; it climbs for 3.4 seconds, rests for 0.5, and the hub is left at
    // 6.3 seconds. The blinking and shaking loops start at once, unseen until show() runs.
    void build() override {
        hub.addBackground("DustMonster_BV_bg.png");

        engine::Sprite* power_sprite = hub.addSprite("DustMonster_BV_power.png", kGlowAt);
        power_sprite->setScale(UniformScale);
        power_sprite->setVisible(false);
        power_sprite->runAction(engine::forever(engine::fadeTo(kBlinkSeconds, kGlowBright),
                                                engine::fadeTo(kBlinkSeconds, kGlowDim)));
        power_sprite->runAction(engine::sequence(
            engine::delay(kGlowAppears),
            engine::spawn(engine::show(),
                          KxSoundAction::create("Creeper plants Come Out.mp3", kCreeperSoundSeconds, 0),
                          engine::easeInOut(engine::scaleTo(kGlowGrows, POSX, POSY), 1))));

        engine::Sprite* branch_sprite = hub.addSprite("DustMonster_BV_branch.png", kCreeperAt);
        branch_sprite->setAnchorPoint(kCreeperAnchor);
        branch_sprite->runAction(engine::forever(engine::moveBy(kShakeSeconds, {-kShake, 0}),
                                                 engine::moveBy(kShakeSeconds, {kShake, 0})));
        branch_sprite->setVisible(false);
        // The climb is a relative move, like the shake, so that the two can run on the sprite
        // together; a move to a fixed place would work against the shake.
        branch_sprite->runAction(engine::sequence(
            engine::delay(kCreeperAppears), engine::show(), engine::moveBy(kCreeperRises, at(kCreeperRise)),
            engine::delay(kPauseAtTop), engine::call([this] { hub.ReplaceScene(); })));

        // Added after the creeper, so that the grass hides its foot.
        engine::Sprite* grass_sprite = hub.addSprite("DustMonster_BV_uppper-grass.png", kGrassAt);
        grass_sprite->setVisible(false);
        grass_sprite->runAction(engine::forever(engine::moveBy(kShakeSeconds, {0, -kShake}),
                                                engine::moveBy(kShakeSeconds, {0, kShake})));
        grass_sprite->runAction(engine::sequence(engine::delay(kGlowAppears), engine::show()));
    }
};

}  // namespace

// Called by makePhase for count 3. The caller owns the phase, which goes on using `hub` until its
// final call, so the hub must outlive it.
std::unique_ptr<HubPhase> makeCreeper(Dust_MonsterView& hub) {
    return std::make_unique<Creeper>(hub);
}

}  // namespace game
