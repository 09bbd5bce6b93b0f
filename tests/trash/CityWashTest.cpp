// The city wash, entered straight from the town: the dirt runs off right under the rain, even at the edges
// of the wide screen, where the dirt is stretched with the city beneath it.
#include "Classes/trash/Dust_Monster_BuildingView.h"
#include "engine/render/Image.h"
#include "tests/trash/TrashFixture.h"

namespace game {
namespace {

constexpr float kShotScale = 1.25f;

engine::Color pixelAt(const engine::Image& shot, Vec2 design) {
    return shot.at(static_cast<int>(design.x * kShotScale), static_cast<int>(768 - design.y));
}

class CityWash : public TrashTest {
protected:
    CityWash() {
        routes().levels[6] = [] { return Dust_Monster_BuildingView::createScene(); };
    }

    playtest::Playtest game{withProgress(0)};
};

TEST_F(CityWash, TheDirtRunsOffUnderTheRainAtTheEdgesOfTheScreen) {
    intoTheLevel(game);
    arrive(game, "Dust_Monster_BuildingView", 5.1);
    // Near either edge, where the stretch moves the dirt furthest from the layer's own points.
    for (const float edge : {20.0f, 1004.0f}) {
        const Vec2 finger{edge, 250};
        const Vec2 underRain = onScreen(finger + Vec2{0, -60});
        const Vec2 aside = onScreen(finger + Vec2{edge < 512 ? 260.0f : -260.0f, -60});
        const engine::Image before = game.shot();
        const auto cloud = game.find("Building_Cleaning_cloudBlack.png");
        ASSERT_TRUE(cloud);
        game.down(cloud->box.centre());
        for (int k = 0; k < 4; ++k) game.move(onScreen(finger + Vec2{static_cast<float>(k % 2), 0}));
        game.up(onScreen(finger));
        // The cloud and its rain go home before the city is looked at.
        game.wait(0.8);
        const engine::Image after = game.shot();
        EXPECT_NE(pixelAt(before, underRain), pixelAt(after, underRain))
            << "still dirty under the rain at " << edge;
        EXPECT_EQ(pixelAt(before, aside), pixelAt(after, aside)) << "washed beside the rain at " << edge;
    }
}

TEST_F(CityWash, WashingEnoughOfTheCityAddsFiveAndLeadsToTheMonsterMadeGood) {
    intoTheLevel(game);
    arrive(game, "Dust_Monster_BuildingView", 5.1);
    // Holding the cloud still washes nothing.
    const auto cloud = game.find("Building_Cleaning_cloudBlack.png");
    ASSERT_TRUE(cloud);
    game.down(cloud->box.centre());
    game.wait(1);
    game.up(cloud->box.centre());
    EXPECT_EQ(progressGained(game, 0), 0);
    game.wait(0.5);
    washTheCity(game);
    EXPECT_EQ(progressGained(game, 0), 5);
    EXPECT_FALSE(game.find("Building_Cleaning_cloudBlack.png") &&
                 game.find("Building_Cleaning_cloudBlack.png")->node->getOpacity() == 255)
        << "the cloud can be taken again after the wash";
    ASSERT_TRUE(game.waitFor("scene", {{"name", "Dust_MonsterView"}}, 3.5));
    EXPECT_TRUE(game.events("missing").empty()) << game.events("missing").front().dump();
}

}  // namespace
}  // namespace game
