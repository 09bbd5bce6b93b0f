// The corner panel in both its forms: what can be hit, the gear's switches and what they keep for later
// panels, the next button's cue, and the scene changes of home and next.
#include <gmock/gmock.h>

#include "Classes/kit/SettingPanel.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Menu.h"
#include "tests/kit/KitFixture.h"

namespace game {
namespace {

using engine::director;
using engine::Vec2;
using testing::ElementsAre;

class PanelHost : public SceneFrame<PanelHost> {
public:
    static constexpr SceneValues kValues{.name = "PanelHost", .startVocalDelay = -1};

private:
    void build() override { addSettingPanel(); }
};

struct SettingPanelTest : KitTest {
    // The globals that shape the panel, such as isMainScreen and I5_Width, have to be set before
    // this call, because the panel is laid out while its scene is built.
    SettingPanel& start() {
        engine::Scene* scene = PanelHost::createScene();
        director().runWithScene(scene);
        play(1.0 / 60);
        return *dynamic_cast<PanelHost*>(scene->getChildren().front().get())->settingPanel();
    }
    // Gives the window point that a tap needs, since a node's position is relative to its parent.
    static Vec2 centreOf(const engine::Node* node) { return node->getParent()->toWorld(node->getPosition()); }
};

// Buttons that are not on offer are kept at scale 0 rather than removed, so the tests read the
// scale to see what is shown.
TEST_F(SettingPanelTest, ALevelShowsOnlyHomeUntilItsChainEndsAndThenPulsesNext) {
    // The width moves the corner buttons outwards by the same amount: home from about 60.72 to
    // -49.28, next from 967 to 1077.
    globals.I5_Width = 110;
    SettingPanel& panel = start();
    EXPECT_EQ(panel.item(SettingPanel::kHome)->getScaleX(), 1);
    for (int index : {SettingPanel::kGear, SettingPanel::kMusic, SettingPanel::kVoice, SettingPanel::kShare})
        EXPECT_EQ(panel.item(index)->getScaleX(), 0) << index;
    EXPECT_NEAR(panel.item(SettingPanel::kHome)->getPosition().x, 60.720078 - 110, 1e-4);
    EXPECT_EQ(panel.item(SettingPanel::kNext)->getPosition(), (Vec2{967 + 110, 700.334412f}));
    EXPECT_EQ(panel.item(SettingPanel::kNext)->getScaleX(), 0);

    // Next waits half a second and then pulses between 1 and 0.95. The checks fall at 0.8 s, 1 s
    // and 1.3 s: small, full, small again, which fits a pulse of half a second.
    panel.autoOpenSettingPanel();
    play(0.45);
    EXPECT_EQ(panel.item(SettingPanel::kNext)->getScaleX(), 0) << "still waiting out its first half second";
    play(0.35);
    EXPECT_NEAR(panel.item(SettingPanel::kNext)->getScaleX(), 0.95, 0.02);
    play(0.2);
    EXPECT_NEAR(panel.item(SettingPanel::kNext)->getScaleX(), 1, 0.02);
    play(0.3);
    EXPECT_NEAR(panel.item(SettingPanel::kNext)->getScaleX(), 0.95, 0.02) << "and again, without end";
}

TEST_F(SettingPanelTest, HomeLeadsToTheTownOnceWithTheLoadingPicture) {
    SettingPanel& panel = start();
    const Vec2 home = centreOf(panel.item(SettingPanel::kHome));
    // The second tap comes at once and finds the panel busy, so there is one button sound and one
    // town.
    tap(home);
    tap(home);
    EXPECT_FALSE(panel.isIdle());
    // The loading picture is already a child when home is pressed, but it stays hidden until some
    // time between 0.25 s and 0.35 s.
    const engine::Node* loading = childShowing(panel, "loding-main.png");
    ASSERT_NE(loading, nullptr);
    play(0.25);
    EXPECT_FALSE(loading->isVisible());
    play(0.1);
    EXPECT_TRUE(loading->isVisible());
    play(1.1);
    EXPECT_EQ(runningName(), "Town");
    EXPECT_EQ(townsMade, 1);
    EXPECT_THAT(effects(), ElementsAre("Other button.mp3"));
}

TEST_F(SettingPanelTest, NextOpensTheFollowingLevel) {
    // The phase moves from 5 to 6 with the press itself, before the next scene is made, and it is
    // the new value that picks the level.
    globals.RunningPhase = 5;
    std::vector<int> opened;
    // Levels are numbered from 1, and each route records its own number, so the list shows both
    // which level was opened and that it was opened once.
    for (int level = 1; level <= Routes::kLevels; ++level) {
        routes().levels[static_cast<std::size_t>(level)] = [&opened, level] {
            opened.push_back(level);
            return engine::make<engine::Scene>("Level");
        };
    }
    SettingPanel& panel = start();
    panel.autoOpenSettingPanel();
    // Next has scale 0 for its first half second, so the tap has to come after that.
    play(0.6);
    tap(centreOf(panel.item(SettingPanel::kNext)));
    EXPECT_EQ(globals.RunningPhase, 6);
    play(1.5);
    EXPECT_THAT(opened, ElementsAre(6));
    EXPECT_EQ(runningName(), "Level");
}

TEST_F(SettingPanelTest, NextToALevelThatCannotBeHadLeadsToTheTown) {
    globals.RunningPhase = 5;
    // The phase still moves on to 6. The route for it is empty, so the miss is noted under that
    // phase and the town takes the level's place.
    routes().levels[6] = nullptr;
    SettingPanel& panel = start();
    panel.autoOpenSettingPanel();
    play(0.6);
    tap(centreOf(panel.item(SettingPanel::kNext)));
    play(1.5);
    EXPECT_EQ(runningName(), "Town");
    EXPECT_THAT(missing, testing::Contains("RunningPhase 6"));
}

TEST_F(SettingPanelTest, TheGearUnfoldsTheSwitchesAndFoldsThemBackDisabled) {
    // On the main screen the roles are swapped: the gear is shown and home has scale 0.
    globals.isMainScreen = true;
    SettingPanel& panel = start();
    engine::MenuItem* gear = panel.item(SettingPanel::kGear);
    EXPECT_EQ(panel.item(SettingPanel::kHome)->getScaleX(), 0);

    // The gear lies over the three buttons that it covers, and its tap unfolds them.
    tap(centreOf(gear));
    play(0.6);
    const float height = gear->getContentSize().height;
    for (int index : {SettingPanel::kMusic, SettingPanel::kVoice, SettingPanel::kShare}) {
        engine::MenuItem* button = panel.item(index);
        // Unfolded buttons hang below the gear in steps of its height, and the index of a button
        // decides its row.
        EXPECT_NEAR(button->getPosition().y, gear->getPosition().y - height * (index - 1), 1e-3) << index;
        EXPECT_TRUE(button->isEnabled());
    }

    // The three taps fold, unfold and fold again, the last one 0.1 s into the unfolding. The wait
    // after them outlasts an unfolding, so a leftover step that enabled the buttons late would be
    // caught.
    tap(centreOf(gear));
    play(0.2);
    tap(centreOf(gear));
    play(0.1);
    tap(centreOf(gear));
    play(0.7);
    for (int index : {SettingPanel::kMusic, SettingPanel::kVoice, SettingPanel::kShare}) {
        // Folded buttons lie exactly under the gear, so they also have to be disabled.
        EXPECT_EQ(panel.item(index)->getPosition(), gear->getPosition());
        EXPECT_FALSE(panel.item(index)->isEnabled()) << "a fold during the unfolding leaves them disabled";
    }
}

TEST_F(SettingPanelTest, SwitchesSilenceMusicAndEffectsForEveryLaterPanel) {
    globals.isMainScreen = true;
    SettingPanel& panel = start();
    tap(centreOf(panel.item(SettingPanel::kGear)));
    play(0.6);
    tap(centreOf(panel.item(SettingPanel::kMusic)));
    tap(centreOf(panel.item(SettingPanel::kVoice)));
    EXPECT_FALSE(globals.isPlayBackground);
    EXPECT_FALSE(globals.isPlayVocal);
    EXPECT_EQ(engine::audio().musicVolume(), 0);
    EXPECT_EQ(engine::audio().effectsVolume(), 0);

    // The volumes are turned up behind the panel's back, so that the zeros read below can come
    // only from the creation of the later panel, which applies the saved switches again.
    engine::audio().setMusicVolume(1);
    engine::audio().setEffectsVolume(1);
    SettingPanel* later = SettingPanel::create();
    // The picture of a switch shows its state: Setting_33.png is music off and Setting_3.png is
    // music on.
    EXPECT_EQ(later->item(SettingPanel::kMusic)->file(), "Setting_33.png");
    EXPECT_EQ(later->item(SettingPanel::kVoice)->file(), "Setting_44.png");
    EXPECT_EQ(engine::audio().musicVolume(), 0);
    EXPECT_EQ(engine::audio().effectsVolume(), 0);

    play(0.5);
    tap(centreOf(panel.item(SettingPanel::kMusic)));
    EXPECT_EQ(panel.item(SettingPanel::kMusic)->file(), "Setting_3.png");
    EXPECT_EQ(engine::audio().musicVolume(), 1);
}

// A press during a level-up is dropped as a whole: no sound, no busy panel and no town, even after
// the time that the way home normally takes.
TEST_F(SettingPanelTest, PressesWaitOutALevelUpSilently) {
    SettingPanel& panel = start();
    globals.isLevelup = true;
    tap(centreOf(panel.item(SettingPanel::kHome)));
    play(1.5);
    EXPECT_TRUE(panel.isIdle());
    EXPECT_EQ(townsMade, 0);
    EXPECT_TRUE(effects().empty());
}

}  // namespace
}  // namespace game
