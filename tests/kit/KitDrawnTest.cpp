// The kit on real pixels, in an offscreen OpenGL ES 2.0 context with the baked pictures: a level scene that
// shows the panel, the bar, the hints and a burst, and the screenshot that the share button saves.
// With QUILLORA_SHOT_FOLDER set, the scene's frame is also written there as kit-showcase.png.
#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>

#include "Classes/app/demoClass.h"
#include "Classes/kit/HintAnimation.h"
#include "Classes/kit/Layout.h"
#include "Classes/kit/ParticleSetup.h"
#include "Classes/kit/Progress_Bar.h"
#include "Classes/kit/SceneHelpers.h"
#include "Classes/kit/SettingPanel.h"
#include "engine/platform/Window.h"
#include "engine/render/Image.h"
#include "engine/scene/Menu.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/RenderTexture.h"
#include "tests/kit/KitFixture.h"

namespace game {
namespace {

using engine::Color;
using engine::director;
using engine::Image;
using engine::Vec2;

// The window is wider than the 1024 by 768 units of the world, so one unit is 1.25 pixels across
// but exactly one pixel down. A lookup in a window frame has to stretch x, while one in the shared
// picture does not.
constexpr int kWidth = 1280;
constexpr int kHeight = 768;

// A small level scene with the kit's parts on it. The tests reach the panel, the bar and the
// particle layer through the frame's own accessors, so just the hints and the background are kept
// as members.
class Showcase : public SceneFrame<Showcase> {
public:
    static constexpr SceneValues kValues{.name = "Showcase",
                                         .wideLayerScale = kWideSqueeze.layer,
                                         .wideBackgroundScale = kWideSqueeze.background};

    HintAnimation* hints = nullptr;
    engine::Sprite* background = nullptr;

private:
    void build() override {
        background = createBackground(this, "loding-main.png");
        stretchOnWideScreen(background);
        addSettingPanel();
        addProgressBar();
        hints = addChild(HintAnimation::create(), 60);
        addParticleLayer(100);
    }
};

// One window serves the whole suite, while each test gets a new showcase. Checks compare colours
// between pictures of the same scene instead of naming expected ones, so they do not depend on the
// exact colours of the baked pictures.
struct KitDrawnTest : KitTest {
    static void SetUpTestSuite() {
        std::string error;
        // The static pointer takes the window over from its owner, so that it stays open from one
        // test to the next.
        window =
            engine::Window::open({.width = kWidth, .height = kHeight, .offscreen = true}, error).release();
        ASSERT_NE(window, nullptr) << error;
    }
    void SetUp() override {
        // A fatal failure in here makes the framework skip the test body, so no test draws without
        // a window.
        ASSERT_NE(window, nullptr);
        // The globals and the stored percentage have to be in place before the scene is made,
        // because it builds its parts from them. The base class resets both for each test.
        globals.isIphone5 = true;
        globals.I5_Width = 110;
        engine::store().setInt(Progress_Bar::kPercentageKey, 60);
        engine::Scene* scene = Showcase::createScene();
        director().runWithScene(scene);
        showcase = dynamic_cast<Showcase*>(scene->getChildren().front().get());
        play(0.1);
    }

    static Image frame() { return director().capture(kWidth, kHeight); }
    // The window pixel over a point of the showcase layer.
    Color at(const Image& image, Vec2 local) const {
        // World y grows upwards and image rows grow downwards, hence the flip. A world point (512,
        // 300) is read at pixel (640, 468). The point must lie inside the window, with y above 0.
        const Vec2 world = showcase->toWorld(local);
        return image.at(static_cast<int>(world.x * kWidth / 1024), static_cast<int>(kHeight - world.y));
    }
    // Sums the differences of the three colour channels; opacity plays no part.
    static int distance(Color a, Color b) {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
    }
    // How many points of a grid around `centre` differ between the two frames.
    int changedAround(const Image& before, const Image& after, Vec2 centre, int reach) const {
        // The grid has 11 points each way, 121 in all: a reach of 50 gives steps of 10. The step
        // is an integer division, so a reach below 5 would make it 0 and the loops would not end.
        int changed = 0;
        for (int dx = -reach; dx <= reach; dx += reach / 5) {
            for (int dy = -reach; dy <= reach; dy += reach / 5) {
                const Vec2 p{centre.x + static_cast<float>(dx), centre.y + static_cast<float>(dy)};
                changed += distance(at(before, p), at(after, p)) > 30;
            }
        }
        return changed;
    }
    // The layer as the share button paints it: at one design unit a pixel, squeeze included.
    Image painted() const {
        const engine::Ref canvas(engine::make<engine::RenderTexture>(1024, 768, engine::kWindowSize));
        // Clearing first keeps earlier contents out of the places that the layer does not cover.
        canvas->clear();
        canvas->paint(*showcase);
        return canvas->readImage();
    }

    static inline engine::Window* window = nullptr;
    Showcase* showcase = nullptr;
};

TEST_F(KitDrawnTest, TheShowcaseShowsThePanelTheBarTheHintsAndABurst) {
    const Vec2 hand{300, 300};
    const Vec2 ring{700, 250};
    const Vec2 burst{500, 450};
    // Taken before any hint starts, as the picture that the later frame is compared with.
    const Image empty = frame();
    showcase->hints->BlinkHint(hand, 0, -1);
    showcase->hints->RoundHint(ring, 0);
    showcase->particleLayer()->ResetParticle(false, burst, 0);
    // Half of a 1.2 s blink, a moment when the hand is showing.
    play(0.6);
    const Image shown = frame();
    if (const char* folder = std::getenv("QUILLORA_SHOT_FOLDER")) {
        EXPECT_TRUE(engine::savePng(shown, (std::filesystem::path(folder) / "kit-showcase.png").string(),
                                    engine::PngFormat::kRgb));
    }

    EXPECT_GT(distance(at(empty, hand), at(shown, hand)), 60) << "the hand";
    // The ring and the particles need not cover their centre, so a grid of points is compared and
    // more than 5 of 121 must change. The hand is checked at its own point.
    EXPECT_GT(changedAround(empty, shown, ring, 50), 5) << "the ring";
    EXPECT_GT(changedAround(empty, shown, burst, 150), 5) << "the burst's particles";

    // The home button in the corner, and the bar filled to 60 % from its left end.
    const engine::MenuItem* home = showcase->settingPanel()->item(SettingPanel::kHome);
    // Compares the button with a point 90 units below it in the same frame.
    EXPECT_GT(distance(at(shown, home->getPosition()), at(shown, home->getPosition() + Vec2{0, -90})), 60);
    engine::ProgressTimer* bar = childOfKind<engine::ProgressTimer>(*showcase->progressBar());
    ASSERT_NE(bar, nullptr);
    const engine::Rect box = bar->getBoundingBox();
    // Gives a point at mid-height of the bar, the share counted from its left end. At 60 %, the
    // point at 0.3 lies in the filled part and the one at 0.9 on the bare track.
    const auto along = [&](float share) { return Vec2{box.x + box.width * share, box.centre().y}; };
    const Color filled = at(shown, along(0.3f));
    const Color track = at(shown, along(0.9f));
    // Filling the bar and drawing again shows that the point at 0.9 belongs to the bar and was
    // bare because of the percentage.
    bar->setPercentage(100);
    const Color full = at(frame(), along(0.9f));
    EXPECT_GT(distance(filled, track), 60);
    EXPECT_GT(distance(track, full), 60) << "the end of the track fills only with a full bar";
}

TEST_F(KitDrawnTest, ShareSavesTheScreenWithoutThePanelAndOffersOnlyAFreshPicture) {
    SettingPanel& panel = *showcase->settingPanel();
    const Vec2 home = panel.item(SettingPanel::kHome)->getPosition();
    play(0.5);
    // No time is played before the checks, so the picture must be written and handed to the host
    // within this call.
    panel.ButtonAction(*panel.item(SettingPanel::kShare));
    EXPECT_THAT(host.calls, testing::Contains("SaveImageAndroidJNI Image_Save.png"));
    const auto saved = engine::files().read(engine::files().writablePath(demoClass::kSharedPicture));
    ASSERT_TRUE(saved);
    const auto picture = engine::decodePng(*saved);
    ASSERT_TRUE(picture);
    if (const char* folder = std::getenv("QUILLORA_SHOT_FOLDER")) {
        EXPECT_TRUE(
            engine::files().write((std::filesystem::path(folder) / "kit-shared.png").string(), *saved));
    }
    EXPECT_EQ(picture->width, 1024);
    const Vec2 world = showcase->toWorld(home);
    // The shared picture has one pixel to a unit, so x is used as it is and only y is flipped.
    const auto pixel = [&](const Image& image) {
        return image.at(static_cast<int>(world.x), static_cast<int>(768 - world.y));
    };
    // Painting the same moment with and without the menu gives the two colours that the saved
    // pixel may have.
    const Color withButtons = pixel(painted());
    panel.menu()->setVisible(false);
    const Color withoutButtons = pixel(painted());
    panel.menu()->setVisible(true);
    // Without a clear difference between the two, the next check would pass even with the buttons
    // in the picture.
    ASSERT_GT(distance(withButtons, withoutButtons), 60);
    EXPECT_LT(distance(pixel(*picture), withoutButtons), 10)
        << "the panel's buttons are left out of the picture";
    EXPECT_TRUE(panel.menu()->isVisible());
    // The panel stays busy after a share and is free again within the next 2.1 s.
    EXPECT_FALSE(panel.isIdle());
    play(2.1);
    EXPECT_TRUE(panel.isIdle());

    // A picture that cannot be written is not shared; an older one would show the wrong screen.
    std::filesystem::remove(engine::files().writablePath(demoClass::kSharedPicture));
    // A folder with the picture's name makes the write fail. The old file has to go first, since a
    // folder cannot be created over it.
    std::filesystem::create_directory(engine::files().writablePath(demoClass::kSharedPicture));
    // Forgets the first share, whose call would otherwise be found by the next check.
    host.calls.clear();
    panel.ButtonAction(*panel.item(SettingPanel::kShare));
    EXPECT_THAT(host.calls, testing::Not(testing::Contains(testing::StartsWith("SaveImageAndroidJNI"))));
    // After a failed write the buttons must come back and the panel must become idle, as after a
    // good one.
    EXPECT_TRUE(panel.menu()->isVisible());
    play(2.1);
    EXPECT_TRUE(panel.isIdle());
}

// On the title screen, the buttons that the screen gives the panel are left out of the picture too.
TEST_F(KitDrawnTest, TheTitleScreensOwnButtonsStayOutOfTheSharedPicture) {
    SettingPanel& panel = *showcase->settingPanel();
    engine::Sprite* playButton = createSprite(showcase, "Setting_6.png", 700, 300);
    panel.hideWhileSharing(playButton);
    globals.isMainScreen = true;
    const Vec2 world = showcase->toWorld(playButton->getPosition());
    const auto pixel = [&](const Image& image) {
        return image.at(static_cast<int>(world.x), static_cast<int>(768 - world.y));
    };
    const Color withButton = pixel(painted());
    playButton->setVisible(false);
    const Color withoutButton = pixel(painted());
    // Shown again before sharing, so that only the share itself can keep the button out of the
    // picture.
    playButton->setVisible(true);
    ASSERT_GT(distance(withButton, withoutButton), 60);

    panel.ButtonAction(*panel.item(SettingPanel::kShare));
    const auto picture =
        engine::decodePng(*engine::files().read(engine::files().writablePath(demoClass::kSharedPicture)));
    ASSERT_TRUE(picture);
    EXPECT_LT(distance(pixel(*picture), withoutButton), 10);
    // The button was visible before the share, so sharing has to restore it.
    EXPECT_TRUE(playButton->isVisible());
}

}  // namespace
}  // namespace game
