// Touches and keys on their way to layers and menus, through input locks, pushed scenes and changes of
// scene.
#include <gmock/gmock.h>

#include "engine/scene/Menu.h"
#include "engine/scene/RenderTexture.h"
#include "tests/engine/support/GlContext.h"
#include "tests/engine/support/Stage.h"
#include "tests/support/ScratchFiles.h"

namespace engine {
namespace {

using testing::ElementsAre;

// A layer that claims every touch and notes what it hears.
struct Listener : Layer {
    // Touches are asked for on construction, so each listener hears them as soon as it is on the
    // stage.
    explicit Listener(std::vector<std::string>& log) : log_(log) { setTouchEnabled(true); }

    bool touchBegan(const Touch& touch) override {
        log_.push_back(fmt::format("began {}", touch.finger));
        // Returning true claims the touch; its moves and its end then come to this layer.
        return true;
    }
    void touchMoved(const Touch& touch) override {
        log_.push_back(fmt::format("moved {} to {}", touch.finger, touch.location.x));
    }
    void touchEnded(const Touch& touch) override {
        // A cancelled touch arrives through the same method as one that lifted, and only the flag
        // tells them apart.
        log_.push_back(fmt::format("{} {}", touch.cancelled ? "cancelled" : "ended", touch.finger));
    }
    void onKeyReleased(Key key) override {
        log_.push_back(fmt::format("key {} at {}", static_cast<int>(key), getTag()));
    }

    // Shared by all listeners of a test and by the button's callback, so the order of the entries
    // shows who heard what first. The vector must outlive the layers.
    std::vector<std::string>& log_;
};

// The button picture is 100 by 50; the button stands at (300, 200).
constexpr Vec2 kOnButton{320, 210};
// The button is centred on its position, so it spans x from 250 to 350 and y from 175 to 225. This
// point lies ten units beyond its right edge, while (320, 210) is inside.
constexpr Vec2 kBesideButton{360, 210};

struct InputTest : StageTest {
    InputTest() : contextError(openGlContext()) {
        files().open(folder.path(), folder.path());
        // The folder must be open before a path in it can be asked for, and the picture written
        // before the item is created from it.
        savePng(Image(100, 50, {255, 255, 255, 255}), files().writablePath("button.png"), PngFormat::kRgba);
        layer = add(make<Listener>(log));
        menu = layer->addChild(Menu::create());
        button = menu->addChild(MenuItem::create(files().writablePath("button.png"),
                                                 [this](MenuItem&) { log.push_back("pressed"); }));
        button->setPosition({300, 200});
    }
    // This body runs before the members are destroyed, so the director shuts down while the log
    // that the listeners refer to still exists.
    ~InputTest() override { director().shutDown(); }

    // A whole touch with no frame between its beginning and its end.
    static void tap(Vec2 location, int finger = 0) {
        director().touch(TouchPhase::kBegan, finger, location);
        director().touch(TouchPhase::kEnded, finger, location);
    }

    std::string contextError;
    TempFolder folder;
    std::vector<std::string> log;
    // These three are plain pointers to nodes that the scene tree holds. A test that takes one off
    // the stage and wants it back must hold a Ref meanwhile.
    Listener* layer = nullptr;
    Menu* menu = nullptr;
    MenuItem* button = nullptr;
};

TEST_F(InputTest, ALayerHearsTheMovesAndOneEndOfEachTouchThatItClaims) {
    director().touch(TouchPhase::kBegan, 0, {10, 10});
    director().touch(TouchPhase::kBegan, 1, {20, 10});
    director().touch(TouchPhase::kMoved, 1, {25, 10});
    director().touch(TouchPhase::kEnded, 0, {10, 10});
    // Finger 0 has no touch in progress any more, so this second end must leave no entry.
    director().touch(TouchPhase::kEnded, 0, {10, 10});
    // The host lost the end of finger 1's touch, and reports a new one.
    director().touch(TouchPhase::kBegan, 1, {30, 10});
    director().touch(TouchPhase::kCancelled, 1, {30, 10});
    // The first "cancelled 1" is the director closing the lost touch before it begins the new one;
    // the last is the host's own cancel.
    EXPECT_THAT(log, ElementsAre("began 0", "began 1", "moved 1 to 25", "ended 0", "cancelled 1", "began 1",
                                 "cancelled 1"));
}

TEST_F(InputTest, AMenuActsWhenATouchThatBeganOnAnItemLiftsOnItAndKeepsTheTouchFromTheLayersBeneath) {
    ASSERT_EQ(contextError, "");
    // The layer beneath claims every touch, yet logs nothing here: the menu takes the touch first.
    tap(kOnButton);
    EXPECT_THAT(log, ElementsAre("pressed"));

    log.clear();
    // The menu keeps this touch although it lifts far from the button, so there is neither a press
    // nor an entry from the layer.
    director().touch(TouchPhase::kBegan, 0, kOnButton);
    director().touch(TouchPhase::kMoved, 0, {600, 600});
    director().touch(TouchPhase::kEnded, 0, {600, 600});
    tap(kBesideButton);
    EXPECT_THAT(log, ElementsAre("began 0", "ended 0"))
        << "only the touch beside the button reaches the layer";
}

TEST_F(InputTest, AnItemThatCannotBeSeenOrIsOffTakesNoTouch) {
    ASSERT_EQ(contextError, "");
    // Each entry turns the button off in one way when given true, and back on when given false.
    const std::vector<std::pair<const char*, std::function<void(bool)>>> ways{
        {"scale 0", [&](bool off) { button->setScale(off ? 0 : 1); }},
        {"scale 0 in x", [&](bool off) { button->setScaleX(off ? 0 : 1); }},
        {"hidden", [&](bool off) { button->setVisible(!off); }},
        {"menu hidden", [&](bool off) { menu->setVisible(!off); }},
        {"disabled", [&](bool off) { button->setEnabled(!off); }},
        {"menu disabled", [&](bool off) { menu->setEnabled(!off); }},
    };
    for (const auto& [name, turn] : ways) {
        log.clear();
        turn(true);
        tap(kOnButton);
        turn(false);
        tap(kOnButton);
        // The tap while the item is off falls through to the layer, which logs a beginning and an
        // end; the tap after it is on again gives the press.
        EXPECT_THAT(log, ElementsAre("began 0", "ended 0", "pressed")) << name;
    }
}

TEST_F(InputTest, ATouchThatEndsDuringALockDoesNotJamTheMenu) {
    ASSERT_EQ(contextError, "");
    director().touch(TouchPhase::kBegan, 0, kOnButton);
    director().dispatcher().setEnabled(false);
    // The menu took the beginning, but the lock is on when the end comes. If the menu went on
    // counting that touch as held, the tap after the unlock would not press.
    director().touch(TouchPhase::kEnded, 0, kOnButton);
    tap(kOnButton);
    director().releaseKey(Key::kBack);
    run(1);
    // Neither the held touch, the tap nor the key gets through the lock, and a second of frames
    // brings out nothing late.
    EXPECT_THAT(log, ElementsAre());

    director().dispatcher().setEnabled(true);
    run(kFrame);
    tap(kOnButton);
    EXPECT_THAT(log, ElementsAre("pressed"));
}

TEST_F(InputTest, ATouchThatEndsUnderAPushedSceneEndsCancelledAfterThePop) {
    ASSERT_EQ(contextError, "");
    director().touch(TouchPhase::kBegan, 3, {10, 10});
    // Two touches are in progress when the scene is covered: finger 3 on the layer and finger 0 on
    // the menu.
    director().touch(TouchPhase::kBegan, 0, kOnButton);
    director().pushScene(make<Scene>("board"));
    run(kFrame);
    director().touch(TouchPhase::kEnded, 3, {10, 10});
    director().touch(TouchPhase::kEnded, 0, kOnButton);
    tap(kOnButton);
    run(1);
    // The layer is not told of the end of its touch while its scene is covered.
    EXPECT_THAT(log, ElementsAre("began 3"));

    director().popScene();
    run(kFrame);
    tap(kOnButton);
    // After the pop the layer's touch is closed as cancelled, so that it has its one end. The
    // single press comes from the new tap, not from the touch held before the push.
    EXPECT_THAT(log, ElementsAre("began 3", "cancelled 3", "pressed"));
}

TEST_F(InputTest, AMenuTakenOffTheStageDuringATouchIsReadyWhenItComesBack) {
    ASSERT_EQ(contextError, "");
    // Holds the menu while it has no parent, so that the same object can be added again below.
    const Ref<Menu> kept(menu);
    director().touch(TouchPhase::kBegan, 0, kOnButton);
    menu->removeFromParent();
    run(kFrame);
    // This end comes while the menu is off the stage, so the menu cannot hear it. The tap after
    // its return shows that the old touch no longer occupies it.
    director().touch(TouchPhase::kEnded, 0, kOnButton);
    layer->addChild(menu);
    tap(kOnButton);
    EXPECT_THAT(log, ElementsAre("pressed"));
}

TEST_F(InputTest, ACallbackMayRemoveItsOwnListenerOrChangeTheScene) {
    ASSERT_EQ(contextError, "");
    button->setEnabled(false);
    struct Leaving : Listener {
        using Listener::Listener;
        bool touchBegan(const Touch& touch) override {
            Listener::touchBegan(touch);
            // The layer is off the stage by the time it returns true, so its claim does not hold
            // and the layer beneath gets this same touch.
            removeFromParent();
            return true;
        }
    };
    // Placed above the fixture's layer, so it is asked first.
    add(make<Leaving>(log), 1);
    tap({10, 10});
    tap({10, 10});
    // The leaving layer hears one beginning and no end; the one beneath hears both touches.
    EXPECT_THAT(log, ElementsAre("began 0", "began 0", "ended 0", "began 0", "ended 0"));

    button->setEnabled(true);
    log.clear();
    // Takes away the fixture's button, so the pointer to it is not used from here on.
    menu->removeAllChildren();
    menu->addChild(MenuItem::create(files().writablePath("button.png"),
                                    [this](MenuItem&) {
                                        // The item's own menu goes, and then its scene, while the
                                        // menu is still handling the touch that pressed the item.
                                        menu->removeFromParent();
                                        director().replaceScene(make<Scene>("next"));
                                    }))
        ->setPosition({300, 200});
    tap(kOnButton);
    run(kFrame);
    EXPECT_EQ(director().getRunningScene()->name(), "next");
    tap(kOnButton);
    // The layer heard neither tap: the menu took the first, and the second fell in the new, empty
    // scene.
    EXPECT_THAT(log, ElementsAre());
}

TEST_F(InputTest, ANodePaintedIntoARenderTextureInATouchHandlerIsThereAtOnce) {
    ASSERT_EQ(contextError, "");
    // A brush that rubs away a cover where the finger goes, as the washing scenes do. It is drawn where it
    // stands in its own parent, whatever the parent's place.
    struct Cover : Listener {
        using Listener::Listener;
        bool touchBegan(const Touch& touch) override {
            // The parent stands at (500, 500), but painting uses the node's own transform alone,
            // so the touch's location can be set unconverted.
            brush->setPosition(touch.location);
            canvas->paint(*brush);
            const Image image = canvas->readImage();
            // Image rows count from the top and locations from the bottom: at y = 300 in a height
            // of 768 the row is 467.
            seen = image.at(static_cast<int>(touch.location.x),
                            image.height - 1 - static_cast<int>(touch.location.y));
            return true;
        }
        Ref<RenderTexture> canvas{RenderTexture::create()};
        Sprite* brush = nullptr;
        Color seen;
    };
    auto* cover = add(make<Cover>(log), 5);
    cover->canvas->clear({0, 0, 255, 255});
    auto* parent = cover->addChild(make<Node>());
    parent->setPosition({500, 500});
    cover->brush = parent->addChild(MenuItem::create(files().writablePath("button.png"), {}));
    cover->brush->setBlend(Blend::kErase);

    director().touch(TouchPhase::kBegan, 0, {600, 300});
    // Read back inside the handler, before any frame has passed, so the painting cannot have
    // waited for one.
    EXPECT_EQ(cover->seen, (Color{0, 0, 0, 0}));
    const Image image = cover->canvas->readImage();
    EXPECT_EQ(image.at(600, 768 - 1 - 300), (Color{0, 0, 0, 0}));
    // The brush is 100 wide and centred on x = 600, so it rubs out 550 to 650 and leaves 700 blue.
    EXPECT_EQ(image.at(700, 768 - 1 - 300), (Color{0, 0, 255, 255}));
}

TEST_F(InputTest, KeysReachTheLayersThatAskForThemFromTheTopDownVisibleOrNot) {
    layer->setTag(1);
    layer->setKeysEnabled(true);
    const auto listener = [&](int tag, int z, bool keys) {
        auto* added = add(make<Listener>(log), z);
        added->setTag(tag);
        added->setKeysEnabled(keys);
        return added;
    };
    // Hidden, yet it still hears the key: visibility counts for touches, not for keys.
    listener(2, 2, true)->setVisible(false);
    listener(3, 3, true);
    // On top of the others, but it has not asked for keys and so must not appear in the log.
    listener(4, 4, false);
    director().releaseKey(Key::kBack);
    // The 6 is the numeric value of Key::kBack; the order runs down from the highest z.
    EXPECT_THAT(log, ElementsAre("key 6 at 3", "key 6 at 2", "key 6 at 1"));

    log.clear();
    // The lock that stops touches stops keys as well.
    director().dispatcher().setEnabled(false);
    director().releaseKey(Key::kBack);
    EXPECT_THAT(log, ElementsAre());
}

}  // namespace
}  // namespace engine
