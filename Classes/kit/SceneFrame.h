// The frame that every screen and every step of a level is built on: how it is made, the order of its init,
// its touch and Back-key handlers, its input locks and its three sounds. A scene class gives its row of
// values and its own steps, and nothing else:
//
//     class BathView : public SceneFrame<BathView> {
//     public:
//         // The bath's shared values add the tap sound, the level-up guard and the wide squeeze.
//         static constexpr SceneValues kValues =
//             bath::sceneValues({.name = "BathView",
//                                .startVocal = "HELLO I AM TAVINKA I WANNA TAKE BATH.mp3",
//                                .startVocalDelay = 1.0f,
//                                .inputLock = InputLock::forSeconds(4.5f),
//                                .emptiesTextureCache = true,
//                                .updatesEachFrame = true});
//
//     private:
//         void build() override;  // the shared layers it uses, its content and its own timers
//         bool onTouchesBegan(const engine::Touch& touch) override;
//         void onTouchesMoved(const engine::Touch& touch) override;
//         void onTouchesEnded(const engine::Touch& touch) override;
//         void update(float seconds) override;
//     };
//
// `BathView::createScene()` then gives the scene, and Back leads to the town.
#pragma once

#include <vector>

#include "engine/core/Geometry.h"
#include "engine/input/Touch.h"
#include "engine/scene/Layer.h"

// The engine's nodes that scenes keep pointers to, named once here for every scene's header.
namespace engine {
class ParticleSystem;
class SkeletonNode;
class Sprite;
}  // namespace engine

namespace game {

class SettingPanel;
class Progress_Bar;
class ParticleSetup;

// Which touch handlers do nothing more than store the touch point while a full progress bar hands over to
// the reward board.
enum class LevelupGuard { kNone, kBegan, kBeganAndEnded, kAll };

enum class BackKey {
    // The level form: leaves for the town while the settings panel is idle.
    kTown,
    // The class overrides onKeyReleased; the listener is bound as for kTown.
    kOwn,
    // Bound, and does nothing.
    kIgnored,
    // No key listener at all.
    kNone,
};

// How input stands while a scene opens. The transition into a scene switches input on when it ends.
struct InputLock {
    enum class Kind { kNone, kUntilShown, kForSeconds };
    Kind kind = Kind::kNone;
    float seconds = 0;

    static constexpr InputLock none() { return {}; }
    // Off until the scene runs on its own: the end of the transition into it, or at once without one.
    static constexpr InputLock untilShown() { return {Kind::kUntilShown}; }
    // Off for that long from init, even when the transition into the scene ends sooner.
    static constexpr InputLock forSeconds(float seconds) { return {Kind::kForSeconds, seconds}; }
};

// A class's row of values. Delays are counted from init; a negative delay leaves the sound unscheduled.
// Designated initialisers name the fields in this order.
struct SceneValues {
    // The class's name: the scene's name, and "Quillora : <name>" for analytics.
    const char* name = "";
    const char* tapSound = "";
    // Tap_Sound hides the settings panel while a tool is held; the end of the touch shows it again.
    bool tapHidesPanel = false;
    const char* entrySound = "";
    float entrySoundDelay = -1;
    // Scenes of several phases override Start_Vocal to choose the line.
    const char* startVocal = "";
    float startVocalDelay = -1;
    BackKey back = BackKey::kTown;
    LevelupGuard levelupGuard = LevelupGuard::kNone;
    InputLock inputLock = InputLock::none();
    // The title screen, the town and the first bath scene start with an empty texture cache.
    bool emptiesTextureCache = false;
    bool reportsScreen = true;
    // Tells the host that the title screen is not showing, and hides the cross-promotion button.
    bool hidesPromotion = true;
    bool touches = true;
    bool updatesEachFrame = false;
    // The wide layout's squeeze of the root layer and its backgrounds; a layer of 0 squeezes nothing.
    float wideLayerScale = 0;
    float wideBackgroundScale = 1.3f;
};

// What every scene class shares; SceneFrame<Self> below adds the making.
class FrameLayer : public engine::Layer {
public:
    explicit FrameLayer(const SceneValues& values) : values_(values) {}

    // The common steps around the scene's own build(). False only when the layer cannot be built.
    bool init();

    // Binds the Back key; init does so 1 s after it runs.
    void EnabledKeyBack();
    // Switch the engine's whole event dispatcher: every touch and key of every layer.
    static void Touch_Enable();
    static void Touch_Disable();
    // Input off now and on again `seconds` after the last call.
    void Touch_Method(float seconds);
    // Input off now and on again `seconds` from now, unless a re-enable is already pending, which keeps its
    // time.
    void SettouchEnableWithDuration(float seconds);
    // Input off until the scene goes, for a step that ends the screen: a completion or a leave. No timed
    // re-enable brings it back, nor the return from a reward board pushed over the scene, which still hears
    // its own touches.
    void lockInputForGood();
    // A released tool eases home over 0.45 s and drops back to local z-order 1, or to the order that the
    // scene gives its resting tools; input rests for 0.5 s.
    void Touch_End_MovingSprite(engine::Node* sprite, engine::Vec2 home, int restingZ = 1);

    virtual void Tap_Sound();
    virtual void Entry_Sound();
    virtual void Start_Vocal();

    // The scene's point of the touch being handled, in the layer's own space.
    engine::Vec2 Touch_Location;

    // The shared layers that build() added, null where the scene has none.
    SettingPanel* settingPanel() const { return panel_; }
    Progress_Bar* progressBar() const { return bar_; }
    ParticleSetup* particleLayer() const { return particles_; }

    // The level's Back: while the settings panel is idle, leave for the town.
    void onKeyReleased(engine::Key key) override;

protected:
    // The scene's own steps, between the common start and the common end of init.
    virtual void build() {}
    // What the scene clears as Back leads it to the town, once its panel's menu is disabled.
    virtual void leavingByBack() {}

    // The scene's handlers, called after the touch point is stored and the isLevelup guard has passed.
    // A touch that began is claimed whatever the handler returns, as no scene swallows touches.
    virtual bool onTouchesBegan(const engine::Touch&) { return true; }
    virtual void onTouchesMoved(const engine::Touch&) {}
    virtual void onTouchesEnded(const engine::Touch&) {}

    // The shared layers, added as children at the z-orders the scene's layout gives.
    SettingPanel* addSettingPanel(int z = 100);
    Progress_Bar* addProgressBar(int z = 1000);
    ParticleSetup* addParticleLayer(int z = 100);
    // A full-screen background that the wide layout stretches back over the window.
    void stretchOnWideScreen(engine::Node* background) { backgrounds_.push_back(background); }

    void onSceneStarted() override;

private:
    bool touchBegan(const engine::Touch& touch) final;
    void touchMoved(const engine::Touch& touch) final;
    void touchEnded(const engine::Touch& touch) final;
    bool guards(LevelupGuard from) const;
    // Ends that the level-up guard held back, heard as cancelled ends once the level goes on.
    void hearHeldEnds();

    SceneValues values_;
    SettingPanel* panel_ = nullptr;
    Progress_Bar* bar_ = nullptr;
    ParticleSetup* particles_ = nullptr;
    std::vector<engine::Node*> backgrounds_;
    std::vector<engine::Touch> heldEnds_;
    bool started_ = false;
};

// Replaces the running scene by `next` (a transition or a scene) from the scene that `from` belongs to, which
// is retired first: nothing that it has pending (timers, steps at the ends of sequences, a reward board about
// to be pushed) runs any more, so the player ends where this call leads. `spared` and its children keep their
// timers. Sounds play on.
void replaceSceneFrom(engine::Node& from, engine::Scene* next, const engine::Node* spared = nullptr);
// Back, home and next: all effects stop, the round mask closes over 1 s, and no scene is left beneath.
void leaveScene(engine::Node& from, engine::Scene* next, const engine::Node* spared = nullptr);

// Makes the class: `create()` gives the layer after its init, or null; `createScene()` a scene that holds it.
// `Base` is FrameLayer or a frame built on it, such as the monster levels' (MonsterScene.h).
template <typename Self, typename Base = FrameLayer>
class SceneFrame : public Base {
public:
    SceneFrame() : Base(Self::kValues) {}

    static Self* create() {
        Self* layer = engine::make<Self>();
        return layer->init() ? layer : nullptr;
    }
    static engine::Scene* createScene() {
        auto* scene = engine::make<engine::Scene>(Self::kValues.name);
        if (Self* layer = create()) scene->addChild(layer, 0);
        return scene;
    }
};

}  // namespace game
