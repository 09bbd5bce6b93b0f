// The river: pieces of trash drift from right to left in six lanes, and the child taps them out of the water,
// forty in all; ducks swim by too and are not for tapping. A celebration ends the scene, and the city wash
// follows.
#pragma once

#include <array>

#include "Classes/kit/MonsterScene.h"

namespace game {

class DustMonster_RiverRiver : public MonsterScene<DustMonster_RiverRiver> {
public:
    static constexpr SceneValues kValues = [] {
        SceneValues values = monsterValues("DustMonster_RiverRiver");
        values.tapSound = "";
        values.tapHidesPanel = false;
        values.wideLayerScale = 0.85f;
        values.wideBackgroundScale = 1.35f;
        return values;
    }();
    static constexpr int kPiecesToCollect = 40;
    // A duck tapped with this many pieces or fewer left ends the river early.
    static constexpr int kDuckEndsAt = 14;
    static constexpr int kFirstPieceTag = 5000;
    static constexpr int kFirstDuckTag = 50000;
    static constexpr int kTappedDuckTag = -1;

    void GenerateObjects();
    void GenerateDuck();
    void Start_Vocal() override;
    void Entry_Sound() override;
    void PlayAppriciation();
    void PlayAppriciationBad();
    void ShowCompleteScreen();

private:
    void build() override;
    void View_Change();
    bool onTouchesBegan(const engine::Touch& touch) override;
    // The tag for a new piece or duck: a free one of those handed out so far, or the next.
    int getObjectTagCreate();
    int getDuckTagCreate();
    // A free tag of [first, end), or the end, which then grows.
    int freeTag(int first, int& end) const;

    int pieceTagsEnd_ = kFirstPieceTag;
    int duckTagsEnd_ = kFirstDuckTag;
    int remaining_ = kPiecesToCollect;
    bool complete_ = false;
    engine::Sprite* background_ = nullptr;
};

}  // namespace game
