// The cooking level after the slicing: twelve phases, one scene each, from the oil in the pan to the served
// meal. The layer keeps what the phases share (the shared layers, the drag of a tool and its return, the
// spinning rings, the stirring, the falling drops and the rub-away cover) and hands the phase that
// `globals.Running_CookingPlayarea` names to a small type of its own (CookingPhase.h).
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "Classes/kit/RubAwayCover.h"
#include "Classes/kit/SceneFrame.h"
#include "engine/audio/AudioOutput.h"

namespace game {

class CookingPhase;
class HintAnimation;

class CookingPlayarea : public SceneFrame<CookingPlayarea> {
public:
    static constexpr SceneValues kValues{.name = "CookingPlayarea",
                                         .tapSound = "Other button.mp3",
                                         .levelupGuard = LevelupGuard::kAll,
                                         .updatesEachFrame = true};
    static constexpr int kPhases = 12;
    // Where a node waits out of sight, keeping its state.
    static constexpr engine::Vec2 kParked{100000, 100000};
    // The z-order of a tool in the hand.
    static constexpr int kHeldZ = 20;

    CookingPlayarea();
    ~CookingPlayarea() override;

    // Builds the objects of the phase that `globals.Running_CookingPlayarea` names, with its opening voice
    // and its input lock while it builds. The shared layers and the bar are there already.
    void Create_PlayArea();
    // Opens the next phase through a 0.4 s fade, or, after the served meal, lets the next button pulse.
    void View_Complete();
    void Start_Vocal() override;

    // What the phases share: the shared layers, and the progress bar that each finished step reports to.
    Progress_Bar* Progress = nullptr;
    SettingPanel* Settings_Layer = nullptr;
    ParticleSetup* Particle_Layer = nullptr;
    engine::Sprite* Background_Sprite = nullptr;
    // The stove's cook and pan, and the oil in the pan.
    engine::Sprite* Character_Sprite = nullptr;
    engine::Sprite* Pan_Sprite = nullptr;
    engine::Sprite* Oil_Sprite = nullptr;
    // Mirna, as a skeleton, and the steam over the pan.
    engine::SkeletonNode* Character_Skeleton = nullptr;
    engine::ParticleSystem* Steam_Particle = nullptr;
    // The plate that brings the food for the small pan, the food from 1, and the ring over the pan.
    engine::Sprite* Plate_Sprite = nullptr;
    std::array<engine::Sprite*, 2> Food_Sprites{};
    engine::Sprite* Target_Ring = nullptr;
    // The fried mixture, the gravy's spoon, the stirring tools' tip and the sizzle at the tip.
    engine::Sprite* Mixture_Sprite = nullptr;
    engine::Sprite* Spoon_Sprite = nullptr;
    engine::Sprite* Spoon_Tip = nullptr;
    engine::ParticleSystem* Mixing_Particle = nullptr;
    // The mixing and serving spoon, the hidden spots that a rubbing tool reaches and how many it has, and the
    // grains that a shaker or the cheese lets fall.
    engine::Sprite* Stir_Spoon = nullptr;
    std::vector<engine::Sprite*> Paint_Spots;
    int Sauce_Hits = 0;
    engine::ParticleSystem* Sprinkle_Particle = nullptr;
    // Mirna's close-up behind the bowl of water, and the cooked noodles in it.
    engine::Sprite* Closeup_Character = nullptr;
    engine::Sprite* Bowl_Sprite = nullptr;
    std::array<engine::Sprite*, 2> Water_Sprites{};
    engine::Sprite* Noodles_Sprite = nullptr;
    // The dinner table with its candle holder and four candles, the plates and spoons on it, and the rings or
    // arrows that mark where the child is to go next.
    engine::Sprite* Table_Sprite = nullptr;
    engine::Sprite* CandleHolder_Sprite = nullptr;
    std::array<engine::Sprite*, 4> Candle_Sprites{};
    std::array<engine::Sprite*, 6> TableItem_Sprites{};
    std::vector<engine::Sprite*> Hint_Sprites;
    // The candles' flames.
    std::array<engine::SkeletonNode*, 4> Flame_Skeletons{};
    HintAnimation* Hint_Layer = nullptr;
    engine::ParticleSystem* ToolComplete_Particle = nullptr;
    engine::Vec2 Home_Position;
    int Drag_State = 0;
    int Drag_Index = 0;
    int Placed_Count = 0;
    // The sounds that a drag starts, entries 1 to 5; the end of every touch stops them all.
    std::array<engine::EffectId, 5> Effect_Ids{};
    engine::EffectId& effect(int entry) { return Effect_Ids[static_cast<std::size_t>(entry - 1)]; }

    // Building. Design positions: `at` is applied here.
    engine::Sprite* addSprite(const std::string& file, engine::Vec2 design, int z = 0);
    engine::Sprite* addBackground(const std::string& file);
    // Parked and stopped unless `running`; scaled for the window.
    engine::ParticleSystem* addParticles(const std::string& file, engine::Vec2 design, int z, bool running);
    engine::SkeletonNode* addCharacter(const std::string& json, engine::Vec2 design, float scale,
                                       const std::string& animation, int z = 0);
    // Starts `by` design units away and comes to rest at `design` after `wait` and `seconds`.
    engine::Sprite* addSlidingIn(const std::string& file, engine::Vec2 design, engine::Vec2 by, float wait,
                                 float seconds, int z = 0);
    // A ring over a drop spot, spinning for good (Motions.h).
    engine::Sprite* addRing(engine::Vec2 design, int z = 0);
    void scheduleVocal(float seconds);
    RubAwayCover& cover() { return cover_; }
    void addCover(const std::string& brushFile);
    // The cover's canvas and brush, once added.
    engine::RenderTexture* Bake_Canvas = nullptr;
    engine::Sprite* Eraser_Brush = nullptr;

    // The bakes of the cover: each runs once from a one-shot timer of the scene, clears the canvas, copies
    // the phase's nodes for it into the canvas in their order and then shows or hides the nodes it names.
    // The sauce's three: the gravy over the tomato sauce, gravy and sauce over the salt, and gravy, sauce and
    // salt over the pepper.
    void Create_renderText();
    void Create_renderText1();
    void Create_renderText2();
    // The garnish's one: the plain noodles over their plates' gravy, and the pan's food, which lives on in
    // the copy alone.
    void Create_Render_lastview();
    enum class Bake { kGravy, kSauce, kSalt, kPlates };
    // What a bake copies, in order, and what it shows and hides afterwards; the phase names the nodes.
    struct BakeRow {
        std::vector<engine::Node*> copied;
        std::vector<engine::Node*> shown;
        std::vector<engine::Node*> hidden;
    };

    // The drag. A tool can be taken when the finger is on it and, unless it moves for good, it is at rest.
    bool touches(const engine::Node* node) const;
    bool canPickUp(const engine::Node* tool) const;
    // Into the hand: held z-order, the panel hidden unless `keepsPanel`, its home kept, the tap sound.
    void pickUp(engine::Node* tool, int z = kHeldZ, bool keepsPanel = false);
    // Back home with input resting 0.5 s, resting at z-order `restingZ` afterwards.
    void returnTool(engine::Node* tool, unsigned restingZ = 1);
    // Comes in from the right by 700 units over `seconds` after `wait`; leaves by 1500.
    static void enter(engine::Node* node, float wait, float seconds = 1.0f);
    static void leave(engine::Node* node, float seconds = 1.0f);

    // Sounds a drag's effect unless the one before is still in its cool-down, which the background's
    // running delay marks. True when it sounded.
    bool playWithCooldown(const std::string& file, float cooldown, int entry);
    void stopEffect(int entry);
    // The tool burst: ToolComplete_Particle at the point, from its start.
    void toolBurst(engine::Vec2 point);
    // A drop or drip that falls from `point` out of the window, fading as it goes.
    void releaseDrop(const std::string& file, engine::Vec2 point);
    void addProgress(float step);
    void showPanel(bool shown);

    // Stirring: the tool follows the finger, its working tip and sizzle ride at a fixed offset, and each
    // move whose tip lies over the work fades the old layers out and the new one in by two.
    struct Stirring {
        engine::Node* tool = nullptr;
        engine::Node* tip = nullptr;
        engine::Vec2 tipFromFinger;
        engine::ParticleSystem* sizzle = nullptr;
        // The work lies in this node's box, or, when it is null, in this rectangle (design units).
        const engine::Node* work = nullptr;
        engine::Rect workZone;
        std::vector<engine::Node*> fading;
        engine::Node* growing = nullptr;
        int soundEntry = 1;
        // Called when the sound starts again, as the sizzle is restarted.
        std::function<void()> onSound;
    };
    static constexpr int kStirred = 254;
    // The stirring tool is taken, as the drag (Drag_State 1), when no drag runs and the tool can be picked
    // up; the end of that drag stops the sizzle, parks the tip and sends the tool home.
    void takeStirringTool(const Stirring& stirring);
    void endStirringDrag(const Stirring& stirring);
    // The new layer's opacity after this move, or -1 when the move stirred nothing.
    int stir(const Stirring& stirring);
    // The opacity marker of a hidden spot: 255 still to reach, 254 reached.
    static constexpr int kSpotOpen = 255;
    static constexpr int kSpotReached = 254;
    // Calls `reached` for each open spot that the cover's brush lies over, marking it.
    void reachSpots(std::span<engine::Sprite* const> spots,
                    const std::function<void(engine::Sprite&)>& reached);
    static void reopenSpots(std::span<engine::Sprite* const> spots);

private:
    void build() override;
    bool onTouchesBegan(const engine::Touch& touch) override;
    void onTouchesMoved(const engine::Touch& touch) override;
    void onTouchesEnded(const engine::Touch& touch) override;
    void update(float seconds) override;
    void bake(Bake which);

    int phase_ = 0;
    std::unique_ptr<CookingPhase> play_;
    RubAwayCover cover_;
};

}  // namespace game
