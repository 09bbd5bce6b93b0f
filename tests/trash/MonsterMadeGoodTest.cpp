// The monster made good, entered straight from the town: the three steps come in their order and count
// once each, whatever the child does with a tool that is not yet there or already on its way out.
#include "Classes/app/Globals.h"
#include "Classes/trash/Dust_MonsterView.h"
#include "tests/trash/TrashFixture.h"

namespace game {
namespace {

constexpr Vec2 kSeedBoxHome{848, 648};
constexpr Vec2 kCloudHome{826, 698};
constexpr Vec2 kRainHome{819, 619};
constexpr float kToolBackAfterHit = 2.66f;
constexpr float kCaptureAfterToolBack = 2.66f;

class MonsterMadeGood : public TrashTest {
protected:
    MonsterMadeGood() {
        routes().levels[6] = [] {
            globals.DustMonster_Count = 4;
            return Dust_MonsterView::createScene();
        };
    }

    // Takes whatever lies at `at` and sweeps it over every seed point.
    void sweepSeedsFrom(Vec2 at) {
        game.down(at);
        for (Vec2 point : kSeedPoints) game.move(onScreen(point - kBrushFromFinger));
        game.up(onScreen(kSeedPoints.back() - kBrushFromFinger));
    }

    std::size_t tapsSince(std::size_t since) const {
        std::size_t taps = 0;
        for (const auto& event : game.events("effect", since)) taps += event["file"] == "tap button.mp3";
        return taps;
    }

    playtest::Playtest game{withProgress(0)};
};

TEST_F(MonsterMadeGood, NeitherAToolOnItsWayOutNorTheSeedBoxBeforeTheCopyCanBeTaken) {
    intoTheLevel(game);
    arrive(game, "Dust_MonsterView", 7.6);
    rainOnTheMonster(game);
    EXPECT_EQ(progressGained(game, 0), 0);
    game.wait(kToolBackAfterHit);
    EXPECT_EQ(progressGained(game, 0), 5);

    // The cloud is leaving: taking it where it is now, and raining with it again, does nothing.
    game.wait(0.3);
    std::size_t since = game.events().size();
    const auto leaving = game.find("DustMonster_cloud.png");
    ASSERT_TRUE(leaving);
    game.down(leaving->box.centre());
    game.move(onScreen(kBodyTarget - kProbeFromFinger));
    game.up(onScreen(kBodyTarget - kProbeFromFinger));
    EXPECT_EQ(tapsSince(since), 0u);

    // Before the monster is copied, the seed box's place holds nothing to take, and no seeds fall.
    game.wait(1.6);
    since = game.events().size();
    sweepSeedsFrom(onScreen(kSeedBoxHome));
    EXPECT_EQ(tapsSince(since), 0u);
    EXPECT_FALSE(said(game, "Seeds Drop.mp3", since));
    game.wait(kCaptureAfterToolBack);
    EXPECT_EQ(progressGained(game, 0), 5);

    // Once it is copied, the box comes and the sprinkling counts.
    ASSERT_TRUE(game.waitFor("effect", {{"file", "SPRINKLE SOME SEED .mp3"}}, 2));
    since = game.events().size();
    sprinkleSeeds(game);
    EXPECT_EQ(tapsSince(since), 1u);
    EXPECT_EQ(progressGained(game, 0), 10);

    // The box on its way out is not taken again, and sweeping its place counts nothing more.
    since = game.events().size();
    const auto box = game.find("DustMonster_seed-box.png");
    ASSERT_TRUE(box);
    sweepSeedsFrom(box->box.centre());
    EXPECT_EQ(tapsSince(since), 0u);
    EXPECT_EQ(progressGained(game, 0), 10);

    game.wait(2.2);
    rainOnTheMonster(game);
    game.wait(kToolBackAfterHit + 0.2);
    EXPECT_EQ(progressGained(game, 0), 15);
    // Flowers are armed only now; each blooms once, and the fifth brings the finale.
    tapFlowers(game);
    tapFlowers(game);
    std::size_t blooms = 0;
    for (const auto& event : game.events("effect")) blooms += event["file"] == "Flower Tap On Monster.mp3";
    EXPECT_EQ(blooms, 5u);
    arrive(game, "Dust_MonsterView", 1);
    EXPECT_EQ(progressGained(game, 0), 15);
    EXPECT_TRUE(game.events("missing").empty()) << game.events("missing").front().dump();
}

// The cloud let go, taken again at once on its way home and let go once more still rains from its home: the
// rain's two trips home used to add up and leave it hanging far from the cloud.
TEST_F(MonsterMadeGood, TheCloudTakenAgainOnItsWayHomeKeepsItsRainBelowIt) {
    intoTheLevel(game);
    arrive(game, "Dust_MonsterView", 7.6);
    ASSERT_TRUE(game.waitForNode("DustMonster_cloud.png", 12));
    game.wait(3);  // it has glided in
    const auto cloud = game.find("DustMonster_cloud.png");
    ASSERT_TRUE(cloud);
    const auto rainAtHome = game.find("Rain_cloud.plist");
    ASSERT_TRUE(rainAtHome);
    const Vec2 home = cloud->box.centre();
    const Vec2 away = onScreen({980, 720});  // the rain reaches no part of the monster from here
    game.down(home);
    for (int step = 1; step <= 20; ++step)
        game.move(home + (away - home) * (static_cast<float>(step) / 20.0f));
    game.up(away);
    const auto leaving = game.find("DustMonster_cloud.png");
    ASSERT_TRUE(leaving);
    game.down(leaving->box.centre());
    game.up(leaving->box.centre());
    game.wait(1);

    const auto back = game.find("DustMonster_cloud.png");
    const auto rain = game.find("Rain_cloud.plist");
    ASSERT_TRUE(back && rain);
    EXPECT_LT(distance(back->box.centre(), home), 5);
    EXPECT_LT(distance(rain->box.centre(), rainAtHome->box.centre()), 5)
        << "the rain hangs at " << rain->box.centre().x << ", " << rain->box.centre().y;
    // The cloud still rains on the monster, and the step counts.
    rainOnTheMonster(game);
    game.wait(kToolBackAfterHit + 0.2);
    EXPECT_EQ(progressGained(game, 0), 5);
}

// A tool taken as it glides in, let go at once or held still a moment, comes to rest at its home as it does
// untouched, and the cloud with its rain below it: the rain used to glide on, away from the still finger, and
// to add the rest of that glide to its trip home.
struct Arrival {
    const char* tool;
    Vec2 home;
    // What rides with the tool, and where it rests; none for the seed box, whose seeds fall only as it moves.
    const char* rider;
    Vec2 riderHome;
    double hold;
};

void PrintTo(const Arrival& arrival, std::ostream* out) {
    *out << arrival.tool << ", held " << arrival.hold << " s";
}

class ToolGlidingIn : public MonsterMadeGood, public testing::WithParamInterface<Arrival> {};

TEST_P(ToolGlidingIn, TakenRestsAtHome) {
    const Arrival& arrival = GetParam();
    intoTheLevel(game);
    if (arrival.rider) {
        ASSERT_TRUE(game.waitFor("scene", {{"name", "Dust_MonsterView"}}, 20));
    } else {
        arrive(game, "Dust_MonsterView", 7.6);
        rainOnTheMonster(game);
    }
    std::optional<playtest::NodeInfo> tool;
    for (int frame = 0; frame < 60 * 10; ++frame) {
        tool = game.find(arrival.tool);
        ASSERT_TRUE(tool);
        if (tool->box.centre().x < 960) break;
        game.frames(1);
    }
    const Vec2 finger = tool->box.centre() + Vec2{-10, -10};
    ASSERT_GT(finger.x, onScreen(arrival.home).x + 100) << "the tool is home already";
    const std::size_t since = game.events().size();
    game.down(tool->box.centre());
    ASSERT_EQ(tapsSince(since), 1u) << "the tool was not taken";
    game.move(finger);
    Vec2 riderFromFinger;
    if (arrival.rider) {
        const auto rider = game.find(arrival.rider);
        ASSERT_TRUE(rider);
        riderFromFinger = rider->box.centre() - finger;
    }
    game.wait(arrival.hold);
    if (arrival.rider) {
        const auto rider = game.find(arrival.rider);
        ASSERT_TRUE(rider);
        EXPECT_LT(distance(rider->box.centre() - finger, riderFromFinger), 2) << "the rain left the cloud";
    }
    game.up(finger);
    game.wait(1.5);
    const auto home = game.find(arrival.tool);
    ASSERT_TRUE(home);
    EXPECT_LT(distance(home->box.centre(), onScreen(arrival.home)), 2)
        << "it rests at " << home->box.centre().x << ", " << home->box.centre().y;
    if (arrival.rider) {
        const auto rider = game.find(arrival.rider);
        ASSERT_TRUE(rider);
        EXPECT_LT(distance(rider->box.centre(), onScreen(arrival.riderHome)), 2)
            << "the rain rests at " << rider->box.centre().x << ", " << rider->box.centre().y;
        EXPECT_TRUE(said(game, "Rain.mp3")) << "it rains without a sound";
    }
}

// Each let go at once, and held still until its glide would have ended.
INSTANTIATE_TEST_SUITE_P(
    EachTool, ToolGlidingIn,
    testing::Values(Arrival{"DustMonster_cloud.png", kCloudHome, "Rain_cloud.plist", kRainHome, 0},
                    Arrival{"DustMonster_cloud.png", kCloudHome, "Rain_cloud.plist", kRainHome, 0.6},
                    Arrival{"DustMonster_seed-box.png", kSeedBoxHome, nullptr, {}, 0},
                    Arrival{"DustMonster_seed-box.png", kSeedBoxHome, nullptr, {}, 0.4}));

}  // namespace
}  // namespace game
