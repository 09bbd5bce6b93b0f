// The monster levels' frame: its shared layers in order, and praise that a line in progress holds back.
#include <gmock/gmock.h>

#include <algorithm>
#include <array>

#include "Classes/kit/HintAnimation.h"
#include "Classes/kit/MonsterScene.h"
#include "Classes/kit/ParticleSetup.h"
#include "Classes/kit/Progress_Bar.h"
#include "Classes/kit/SettingPanel.h"
#include "tests/kit/KitFixture.h"

namespace game {
namespace {

using engine::director;

class PraiseProbe : public MonsterScene<PraiseProbe> {
public:
    static constexpr SceneValues kValues = monsterValues("PraiseProbe");
    static constexpr std::array<const char*, 1> kOneLine{"GOOD .mp3"};

private:
    void build() override {
        addMonsterLayers(2);
        setPraise(kOneLine);
    }
};

PraiseProbe* runProbe() {
    engine::Scene* scene = PraiseProbe::createScene();
    director().runWithScene(scene);
    return static_cast<PraiseProbe*>(scene->getChildren().front().get());
}

TEST_F(KitTest, AMonsterSceneDrawsItsPanelUnderItsHintsAndBurstsAndItsBarOverAll) {
    PraiseProbe* probe = runProbe();
    std::vector<engine::Node*> order;
    for (const auto& child : probe->getChildren()) order.push_back(child.get());
    const auto at = [&](const engine::Node* node) {
        return std::find(order.begin(), order.end(), node) - order.begin();
    };
    ASSERT_TRUE(probe->settingPanel() && probe->progressBar() && probe->hintLayer() && probe->bursts(2));
    EXPECT_LT(at(probe->settingPanel()), at(probe->hintLayer()));
    EXPECT_LT(at(probe->hintLayer()), at(probe->bursts(1)));
    EXPECT_LT(at(probe->bursts(1)), at(probe->bursts(2)));
    // The panel, the hints and the bursts share z 100, where the order above decides; the bar, at 1000,
    // draws over them all.
    const std::initializer_list<const engine::Node*> atHundred{probe->settingPanel(), probe->hintLayer(),
                                                               probe->bursts(1), probe->bursts(2)};
    for (const engine::Node* layer : atHundred) EXPECT_EQ(layer->getLocalZOrder(), 100) << at(layer);
    EXPECT_EQ(probe->progressBar()->getLocalZOrder(), 1000);
}

// The lock lifts on the praise timer's firings, every 3 s from the first praise: a praise soon after another
// is dropped, not queued, and one just after a firing is locked only until the next.
TEST_F(KitTest, PraiseIsDroppedWhileALineIsInProgressUntilThePraiseTimerFires) {
    PraiseProbe* probe = runProbe();
    const auto praised = [&] {
        const std::vector<std::string> heard = effects();
        return std::count(heard.begin(), heard.end(), "GOOD .mp3");
    };
    struct Case {
        double after;
        long heard;
    };
    // Times from the first praise.
    double now = 0;
    probe->Appriciation();
    EXPECT_EQ(praised(), 1);
    for (const Case& step : {Case{1, 1}, Case{3.2, 2}, Case{3.5, 2}, Case{5.9, 2}, Case{6.1, 3}}) {
        play(step.after - now);
        now = step.after;
        probe->Appriciation();
        EXPECT_EQ(praised(), step.heard) << "a praise " << step.after << " s after the first";
    }
}

}  // namespace
}  // namespace game
