// Where a scene plays an animation on track 0 under the "Idle" that loops on track 1, all of it shows: the
// ducks' blinks on the river, Tavinka's cheer at its end and her first idle above the city.
#include "Classes/trash/DustMonster_RiverRiver.h"
#include "Classes/trash/Dust_Monster_BuildingView.h"
#include "engine/skeleton/SkeletonNode.h"
#include "tests/trash/TrashFixture.h"

namespace game {
namespace {

using engine::SkeletonNode;

class AnimationsBeneathIdle : public TrashTest {
protected:
    std::vector<const SkeletonNode*> rigs(const std::string& file) const {
        std::vector<const SkeletonNode*> found;
        for (const auto& node : game.nodes()) {
            if (node.file == file) found.push_back(dynamic_cast<const SkeletonNode*>(node.node));
        }
        return found;
    }

    // Frame by frame, whatever a higher track hides of what every rig of the scene plays on track 0;
    // counts how many frames had something on both tracks.
    int expectNothingHidden(double seconds) {
        int layered = 0;
        for (int frame = 0; frame < seconds * 60; ++frame, game.frames(1)) {
            for (const auto& node : game.nodes()) {
                const auto* rig = dynamic_cast<const SkeletonNode*>(node.node);
                if (!rig || !rig->getCurrent(0) || !rig->getCurrent(1)) continue;
                ++layered;
                EXPECT_THAT(rig->hiddenOnTrack(0), testing::IsEmpty())
                    << node.file << ": \"" << rig->getCurrent(1)->name << "\" hides of \""
                    << rig->getCurrent(0)->name << "\"";
                if (testing::Test::HasFailure()) return layered;
            }
        }
        return layered;
    }

    playtest::Playtest game{withProgress(0)};
};

TEST_F(AnimationsBeneathIdle, TheDucksBlinkAndTavinkaCheersAtTheRiversEnd) {
    enter(
        game, [] { return DustMonster_RiverRiver::createScene(); }, "DustMonster_RiverRiver", 1);
    ASSERT_GT(expectNothingHidden(12), 0) << "no duck swam by";
    bool blinked = false;
    for (int frame = 0; frame < 60 * 3 && !blinked; ++frame, game.frames(1)) {
        for (const SkeletonNode* duck : rigs("Duck.json")) blinked |= duck->getAttachment("eye") == "shut";
    }
    EXPECT_TRUE(blinked);

    collectRiverTrash(game);
    const auto tavinka = rigs("Main_Girl.json");
    ASSERT_EQ(tavinka.size(), 1u);
    ASSERT_STREQ(tavinka[0]->getCurrent(0)->name.c_str(), "Final_Happy_EB");
    EXPECT_GT(expectNothingHidden(0.6), 0);
    EXPECT_EQ(tavinka[0]->getAttachment("mouth"), "laugh");
    EXPECT_EQ(tavinka[0]->getAttachment("hand left"), "fist");
    EXPECT_GT(tavinka[0]->findBone("hand left")->worldPosition().y,
              tavinka[0]->findBone("arm left")->worldPosition().y)
        << "her fist is above her shoulder";
}

TEST_F(AnimationsBeneathIdle, TheFirstIdleOfTavinkaOverTheCityShows) {
    enter(
        game, [] { return Dust_Monster_BuildingView::createScene(); }, "Dust_Monster_BuildingView", 0);
    EXPECT_GT(expectNothingHidden(2.4), 0);
}

}  // namespace
}  // namespace game
