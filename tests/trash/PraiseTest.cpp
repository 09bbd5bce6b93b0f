// Praise heard as a child hears it: quick taps on the monster's flowers praise twice over, and the hub lets
// the first praise be said to its end; on the trash piles a second praise cuts the first off, so that two
// lines are never heard over each other there.
#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Classes/app/Globals.h"
#include "Classes/trash/Dust_MonsterView.h"
#include "Classes/trash/MonsterView_1.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioOutput.h"
#include "engine/scene/Director.h"
#include "tests/trash/TrashFixture.h"

namespace game {
namespace {

// Hears each effect start and stop. A line plays on until it is stopped, so that a stop is heard whenever it
// comes: a praise is still being said when the next one starts.
class Earshot : public engine::AudioOutput {
public:
    struct Line {
        engine::EffectId id = engine::kNoEffect;
        std::string file;
        double startedAt = 0;
        std::optional<double> stoppedAt;
    };

    explicit Earshot(const playtest::Driver& game) : game_(game) {}

    // The lines of `among` that started, in order.
    std::vector<Line> said(const std::vector<std::string>& among) const {
        std::vector<Line> found;
        for (const auto& [id, line] : lines_) {
            if (std::ranges::find(among, line.file) != among.end()) found.push_back(line);
        }
        return found;
    }

    void startMusic(std::string_view, bool) override {}
    void setMusicVolume(float) override {}
    void startEffect(engine::EffectId id, std::string_view file, bool) override {
        lines_[id] = {.id = id, .file = std::string(file), .startedAt = game_.seconds()};
    }
    void stopEffect(engine::EffectId id) override {
        const auto found = lines_.find(id);
        if (found != lines_.end() && !found->second.stoppedAt) found->second.stoppedAt = game_.seconds();
    }
    void setEffectPaused(engine::EffectId, bool) override {}
    bool hasEnded(engine::EffectId id) const override {
        const auto found = lines_.find(id);
        return found == lines_.end() || found->second.stoppedAt.has_value();
    }
    void setEffectsVolume(float) override {}

private:
    const playtest::Driver& game_;
    std::map<engine::EffectId, Line> lines_;  // by id, which grows: in the order they started
};

const std::vector<std::string> kHubPraise{"DOING GOOD .mp3", "FANTASTIC JOB .mp3", "GOOD .mp3",
                                          "GREAT .mp3",      "SUPER .mp3",         "VERY GOOD .mp3",
                                          "WELL DONE .mp3"};
const std::vector<std::string> kPilePraise{"DOING GOOD .mp3", "CORRECT .mp3",        "FANTASTIC JOB .mp3",
                                           "GOOD .mp3",       "GREAT .mp3",          "SUPER .mp3",
                                           "VERY GOOD .mp3",  "THAT'S PERFECT .mp3", "WELL DONE .mp3"};

class Praise : public TrashTest {
protected:
    // From here on the sounds are heard by `ear` alone: the driver's `effect` events stop.
    Praise() {
        auto output = std::make_unique<Earshot>(game);
        ear = output.get();
        engine::audio().open(std::move(output));
    }

    static const MonsterFrame* scene() {
        const engine::Scene* running = engine::director().getRunningScene();
        return running && !running->getChildren().empty()
                   ? dynamic_cast<const MonsterFrame*>(running->getChildren().front().get())
                   : nullptr;
    }

    // Two taps that bring praise 0.4 s apart, on either side of a firing of the praise timer, which lifts
    // the lock that the first praise set: both are said. The timer fires every 3 s; the lock lifting shows a
    // firing, and no praise has come since. Answers the lines of `list` said after the taps.
    std::vector<Earshot::Line> twoQuickPraises(Vec2 first, Vec2 second, double praiseAfterTap,
                                               const std::vector<std::string>& list) {
        EXPECT_TRUE(scene());
        if (!scene()) return {};
        EXPECT_TRUE(game.waitUntil([] { return scene()->vocal_lock; }, 6)) << "nothing held praise back";
        EXPECT_TRUE(game.waitUntil([] { return !scene()->vocal_lock; }, 6)) << "the praise lock never lifted";
        const std::size_t before = ear->said(list).size();
        game.wait(2.85 - praiseAfterTap);
        game.tap(onScreen(first));
        game.wait(0.4);
        game.tap(onScreen(second));
        game.wait(praiseAfterTap + 0.1);
        std::vector<Earshot::Line> said = ear->said(list);
        said.erase(said.begin(), said.begin() + static_cast<std::ptrdiff_t>(before));
        return said;
    }

    playtest::Playtest game{withProgress(0)};
    Earshot* ear = nullptr;
};

TEST_F(Praise, QuickFlowerTapsInTheHubLetTheFirstPraisePlayOn) {
    routes().levels[6] = [] {
        globals.DustMonster_Count = 4;
        return Dust_MonsterView::createScene();
    };
    intoTheLevel(game);
    arrive(game, "Dust_MonsterView", 7.6);
    rainOnTheMonster(game);
    game.wait(2.8 + 2.66 + 0.6);
    sprinkleSeeds(game);
    game.wait(2.2);
    rainOnTheMonster(game);
    game.wait(2.8);  // the flowers take taps from now on
    // A flower's praise follows its tap by 0.3 s.
    const std::vector<Earshot::Line> praise =
        twoQuickPraises(kFlowerBoxes[0], kFlowerBoxes[1], 0.3, kHubPraise);
    ASSERT_EQ(praise.size(), 2u) << "two flowers, two praises";
    const Earshot::Line& first = praise[0];
    const Earshot::Line& second = praise[1];
    EXPECT_NEAR(second.startedAt - first.startedAt, 0.4, 0.05);
    EXPECT_FALSE(first.stoppedAt) << first.file << " was cut off after " << *first.stoppedAt - first.startedAt
                                  << " s by " << second.file;
}

TEST_F(Praise, OnTheTrashPilesASecondPraiseCutsTheFirstOff) {
    enter(
        game, [] { return MonsterView_1::createScene(); }, "MonsterView_1", 2.7);
    // A pile praises as the finger lifts from it.
    const std::vector<Earshot::Line> praise =
        twoQuickPraises(play::trash::kPiles[0], play::trash::kPiles[1], 0, kPilePraise);
    ASSERT_EQ(praise.size(), 2u) << "two piles, two praises";
    const Earshot::Line& first = praise[0];
    const Earshot::Line& second = praise[1];
    ASSERT_TRUE(first.stoppedAt) << first.file << " played on under " << second.file;
    EXPECT_DOUBLE_EQ(*first.stoppedAt, second.startedAt) << "it was cut off by something else";
}

}  // namespace
}  // namespace game
