// The two columns of buttons under quick fingers: whatever a child taps as soon as the lock lets her, the
// buttons come to rest upright, at full size where they are on show and at nothing where they are not.
#include <cmath>
#include <functional>

#include "engine/scene/Node.h"
#include "tests/dressup/DressupFixture.h"

namespace game {
namespace {

using playtest::Playtest;

class PanelsTest : public DressupTest {
protected:
    std::vector<std::string> pictures() const override { return chromeAndThumbnails({kShoes}); }
};

// The shoes are chosen, and at the end of that tap's lock, while the shoes still spin in, comes a second tap.
TEST_F(PanelsTest, ButtonsSentOnTheirWayAsTheySpinInComeToRestUpright) {
    struct Case {
        const char* secondTap;
        std::function<void(Playtest&, Wardrobe&)> tap;
        int buttonsOnShow;
    };
    const std::vector<Case> cases{
        {"another category", [](Playtest& game, Wardrobe&) { game.tap("Dressup_Main_Item3.png"); }, 4},
        {"the next page of shoes",
         [](Playtest&, Wardrobe& wardrobe) { wardrobe.tapArrow("Dressup_Prev_Button.png", false); }, 3},
        {"a shoe", [](Playtest& game, Wardrobe&) { game.tap("Dressup_Thumd_Shoes_1.png"); }, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.secondTap);
        Playtest game;
        Wardrobe wardrobe(game);
        wardrobe.open();
        game.tap("Dressup_Main_Item2.png");
        game.wait(0.5);
        c.tap(game, wardrobe);
        game.wait(2);
        int shown = 0;
        for (const auto& button : game.nodes()) {
            if (button.file != "Dressup_SubButtonBack_Green.png") continue;
            // A button that stands askew while away comes back askew.
            EXPECT_EQ(std::remainder(button.node->getRotation(), 360.f), 0)
                << "rotation " << button.node->getRotation();
            const float scale = button.node->getScaleX();
            EXPECT_TRUE(scale == 0 || scale == UniformScale) << "scale " << scale;
            shown += scale > 0;
        }
        EXPECT_EQ(shown, c.buttonsOnShow);
    }
}

}  // namespace
}  // namespace game
