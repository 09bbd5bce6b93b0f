// The three sorting scenes: pieces of trash lie in a park below a row of bins, and the child drags each
// into the bin of its kind, which shows the kind's pieces on its front. One piece of code plays all three;
// each scene is a table (Dustbin.cpp).
#pragma once

#include <array>
#include <span>

#include "Classes/kit/MonsterScene.h"
#include "engine/audio/AudioOutput.h"
#include "engine/core/Geometry.h"

namespace game {

class HintAnimation;

struct SortingKind {
    static constexpr int kMaxPieces = 5;
    const char* thumbnail = "";  // with %d for the piece's number
    const char* dragImage = "";
    const char* name = "";         // said when a piece is lifted
    const char* sortedVoice = "";  // said as a piece goes into its bin
    int pieces = 0;
    std::array<engine::Vec2, kMaxPieces> places{};
    std::array<float, kMaxPieces> scales{};
    const char* bin = "";
    engine::Vec2 binAt;
    // The bin's mouth: from `zoneLeft` left of the bin's middle, upward from its middle.
    float zoneLeft = 0;
    engine::Size zone;
    engine::Vec2 ringAt;    // the tutorial's ring while a piece of this kind is held
    engine::Vec2 binMouth;  // where a sorted piece flies
    float praiseLock = 1;   // how long lifting a piece holds praise back
};

struct SortingTable {
    std::span<const SortingKind> kinds;
    const char* entryVoice = "";
    engine::Vec2 startArrow;
    engine::Vec2 missArrow;
    // One double ring over each bin once the tutorial is done; moved by `ringsShiftIfFirstKindFirst` when the
    // first correct drop is of the first kind.
    std::span<const engine::Vec2> doubleRings;
    engine::Vec2 ringsShiftIfFirstKindFirst;
    engine::Scene* (*next)() = nullptr;
};

class SortingScene : public MonsterFrame {
public:
    static constexpr int kMaxKinds = 4;
    static constexpr engine::Vec2 kParked{100000, 100000};

    SortingScene(const SceneValues& values, const SortingTable& table)
        : MonsterFrame(values), table_(table) {}

    void Entry_Sound() override;

    // The last praise, which the next praise, the opening line and a piece picked up cut off.
    engine::EffectId vocal_id = engine::kNoEffect;

private:
    struct Piece {
        engine::Sprite* thumbnail = nullptr;
        engine::Sprite* dragImage = nullptr;
        engine::Vec2 place;
        float scale = 1;
        bool sorted = false;
    };

    void build() override;
    void Create_DustBin();
    // The pieces on the ground and those that follow the finger, and the tutorial's first arrow.
    void Create_Dust_OBJ();
    bool onTouchesBegan(const engine::Touch& touch) override;
    void onTouchesMoved(const engine::Touch& touch) override;
    void onTouchesEnded(const engine::Touch& touch) override;

    void pick(int kind, int index);
    void drop(bool judged);
    void sort(Piece& piece, int kind);
    void flyBack(Piece& piece);
    void Hide_All_Hint();
    void Random_Hint();
    void Check_View_Done();
    void View_Change();
    engine::Rect mouthOf(int kind) const;
    bool hasLeft(int kind) const;

    const SortingTable& table_;
    std::array<std::array<Piece, SortingKind::kMaxPieces>, kMaxKinds> pieces_{};
    std::array<engine::Sprite*, kMaxKinds> bins_{};
    // The park's burst, apart from the pieces' sparkles, so that the last piece keeps its own.
    ParticleSetup* phaseBurst_ = nullptr;
    HintAnimation* arrows_ = nullptr;
    std::array<HintAnimation*, kMaxKinds> rings_{};
    // 0 while no piece is held, else the held piece's kind, counted from 1.
    int dragKind_ = 0;
    int dragIndex_ = 0;
    bool tutorialOver_ = false;
    engine::EffectId nameVoice_ = engine::kNoEffect;
};

template <typename Self>
class Sorting : public SortingScene {
public:
    Sorting() : SortingScene(Self::kValues, Self::kTable) {}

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

constexpr SceneValues sortingValues(const char* name, float inputAfter) {
    SceneValues values = monsterValues(name);
    values.tapSound = "Other button.mp3";
    values.entrySoundDelay = 1;
    values.inputLock = InputLock::forSeconds(inputAfter);
    return values;
}

// Glass and paper.
class Dustbin_1 : public Sorting<Dustbin_1> {
public:
    static constexpr SceneValues kValues = sortingValues("Dustbin_1", 3.15f);
    static const SortingTable kTable;
};

// Plastic and metal.
class Dustbin_2 : public Sorting<Dustbin_2> {
public:
    static constexpr SceneValues kValues = sortingValues("Dustbin_2", 3.7f);
    static const SortingTable kTable;
};

// All four kinds.
class Dustbin_3 : public Sorting<Dustbin_3> {
public:
    static constexpr SceneValues kValues = sortingValues("Dustbin_3", 3.15f);
    static const SortingTable kTable;
};

}  // namespace game
