// The slicing board as a child meets it: the knife is taken only at rest, a swipe across a vegetable cuts
// it there and then into two pieces that keep their parts of the picture and drift apart, a swipe begins
// where its knife first cuts, and the title card before it leads on by itself.
#include <gmock/gmock.h>

#include <algorithm>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>

#include "Classes/kit/SettingPanel.h"
#include "Classes/slicing/Box2dHelper.h"
#include "Classes/slicing/CookingStartngSreen.h"
#include "Classes/slicing/CookingView.h"
#include "Classes/slicing/KxBlade.h"
#include "Classes/slicing/PolygonSprite.h"
#include "engine/platform/Window.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonNode.h"
#include "tests/kit/KitFixture.h"

namespace game {
namespace {

using engine::director;
using engine::TouchPhase;
using engine::Vec2;

constexpr float kBoardSqueeze = 0.8f;

struct SlicingTest : KitTest {
    SlicingTest() { globals.isIphone5 = true; }

    CookingView& start() {
        engine::Scene* scene = CookingView::createScene();
        director().runWithScene(scene);
        return *dynamic_cast<CookingView*>(scene->getChildren().front().get());
    }
    // The window's point of a point on the squeezed board.
    static Vec2 window(Vec2 onBoard) { return {512 + kBoardSqueeze * (onBoard.x - 512), onBoard.y}; }
    // A finger that goes down at the first point and through the others, a move a frame in steps of at
    // most 12 units, and lifts at the last.
    static void swipe(std::vector<Vec2> path) {
        director().touch(TouchPhase::kBegan, 0, window(path.front()));
        play(1.0 / 60);
        Vec2 at = path.front();
        for (std::size_t k = 1; k < path.size(); ++k) {
            const int steps = std::max(1, static_cast<int>(distance(at, path[k]) / 12));
            const Vec2 from = at;
            for (int step = 1; step <= steps; ++step) {
                at = engine::mix(from, path[k], static_cast<float>(step) / static_cast<float>(steps));
                director().touch(TouchPhase::kMoved, 0, window(at));
                play(1.0 / 60);
            }
        }
        director().touch(TouchPhase::kEnded, 0, window(at));
        play(1.0 / 60);
    }

    static std::vector<PolygonSprite*> piecesOf(const CookingView& view, int tag) {
        std::vector<PolygonSprite*> pieces;
        for (const auto& child : view.getChildren()) {
            auto* sprite = dynamic_cast<PolygonSprite*>(child.get());
            if (sprite && sprite->getTag() == tag) pieces.push_back(sprite);
        }
        return pieces;
    }
    // The physics world of the board's vegetables and pieces.
    static b2World* worldOf(const CookingView& view) {
        for (const auto& child : view.getChildren()) {
            if (auto* sprite = dynamic_cast<PolygonSprite*>(child.get()); sprite && sprite->getBody())
                return sprite->getBody()->GetWorld();
        }
        throw std::logic_error("nothing on the board");
    }
    // The knife, as the board shows it.
    static engine::Sprite& knifeOf(const CookingView& view) {
        for (const auto& child : view.getChildren()) {
            auto* sprite = dynamic_cast<engine::Sprite*>(child.get());
            if (sprite && sprite->getTexture() &&
                sprite->getTexture()->file() == "CookingView_Cutting_Knife.png")
                return *sprite;
        }
        throw std::logic_error("no knife on the board");
    }
    static float areaOf(const b2Body* body) {
        const auto& shape = *static_cast<const b2PolygonShape*>(body->GetFixtureList()->GetShape());
        return polygonArea({shape.m_vertices, shape.m_vertices + shape.m_count});
    }
};

// Where the knife rests, at the lower right of the board.
constexpr Vec2 kKnife{686, 161};
constexpr int kOnion = CookingView::kOnionTag;

TEST_F(SlicingTest, ASwipeAcrossTheOnionCutsItThereIntoTwoPiecesThatShowItsPictureAndDriftApart) {
    CookingView& view = start();
    play(3.1);
    ASSERT_EQ(piecesOf(view, kOnion).size(), 1u);
    const int cutsBefore = globals.enableCut;

    // The blade cuts 135 left of and 40 above the finger: this carries it across the onion at y 419.
    swipe({kKnife, {686, 379}, {180, 379}});
    const std::vector<PolygonSprite*> pieces = piecesOf(view, kOnion);
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(globals.enableCut, cutsBefore + 1);
    EXPECT_THAT(effects(), testing::Contains("SFX_Vuka_Cutting.mp3").Times(1));
    EXPECT_THAT(effects(), testing::Contains("HEY I LOVE COOKING LET'S COOK .mp3"));

    float area = 0;
    for (PolygonSprite* piece : pieces) {
        EXPECT_FALSE(piece->getOriginal());
        ASSERT_EQ(piece->getTexture()->file(), "CookingView_Cutting_Onion.png");
        area += areaOf(piece->getBody());
    }
    EXPECT_NEAR(area, 8 * 8, 0.05f);

    const float apart =
        (pieces[0]->getBody()->GetWorldCenter() - pieces[1]->getBody()->GetWorldCenter()).Length();
    play(1);
    EXPECT_GT((pieces[0]->getBody()->GetWorldCenter() - pieces[1]->getBody()->GetWorldCenter()).Length(),
              apart + 0.5f);
    for (PolygonSprite* piece : pieces) {
        EXPECT_TRUE(engine::Rect::between({172, 96}, {898, 620})
                        .contains(piece->getPosition() + piece->contentBox().centre()))
            << "the board's rim keeps the pieces on it";
    }
}

// On real pixels, in an offscreen OpenGL ES 2.0 context with the baked pictures.
struct SlicingDrawnTest : SlicingTest {
    static constexpr int kWidth = 1280;
    static constexpr int kHeight = 768;

    static void SetUpTestSuite() {
        std::string error;
        gl = engine::Window::open({.width = kWidth, .height = kHeight, .offscreen = true}, error).release();
        ASSERT_NE(gl, nullptr) << error;
    }

    static inline engine::Window* gl = nullptr;
};

// At the moment of the cut the onion looks as it did whole: each piece shows the part of the picture that
// it covers, where it lay.
TEST_F(SlicingDrawnTest, TheCutOnionsPiecesShowItsPictureWhereItLay) {
    ASSERT_NE(gl, nullptr);
    CookingView& view = start();
    play(3.1);
    // The knife and its trail pass over the onion: only the vegetables are compared.
    const auto frameWithoutTools = [&] {
        std::vector<engine::Node*> tools{&knifeOf(view)};
        for (const auto& child : view.getChildren()) {
            if (dynamic_cast<KxBlade*>(child.get())) tools.push_back(child.get());
        }
        for (engine::Node* tool : tools) tool->setVisible(false);
        engine::Image frame = director().capture(kWidth, kHeight);
        for (engine::Node* tool : tools) tool->setVisible(true);
        return frame;
    };
    const engine::Image whole = frameWithoutTools();
    const auto pixelOf = [](const engine::Image& frame, Vec2 on) {
        return frame.at(static_cast<int>(on.x * kWidth / 1024), static_cast<int>(kHeight - on.y));
    };
    const auto near = [](engine::Color a, engine::Color b) {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) <= 30;
    };

    // Whole, the onion shows its picture upright, one picture pixel to a unit of its own.
    const std::optional<engine::Image> picture =
        engine::decodePng(*engine::files().read("CookingView_Cutting_Onion.png"));
    ASSERT_TRUE(picture);
    const PolygonSprite& onion = *piecesOf(view, kOnion).front();
    int opaque = 0, shown = 0;
    for (int x = 8; x < picture->width; x += 16) {
        for (int y = 8; y < picture->height; y += 16) {
            const engine::Color source = picture->at(x, picture->height - 1 - y);
            if (source.a < 255) continue;
            ++opaque;
            shown += near(source, pixelOf(whole, onion.toWorld({x + 0.5f, y + 0.5f})));
        }
    }
    EXPECT_GT(opaque, 50);
    EXPECT_GE(shown, opaque * 9 / 10) << shown << " of " << opaque << " points show the picture";

    // The blade crosses the onion at y 419; the frame in which it comes apart is the one looked at.
    director().touch(TouchPhase::kBegan, 0, window(kKnife));
    play(1.0 / 60);
    for (Vec2 at : {Vec2{686, 379}, Vec2{600, 379}}) {
        director().touch(TouchPhase::kMoved, 0, window(at));
        play(1.0 / 60);
    }
    for (float x = 588; x >= 180 && piecesOf(view, kOnion).size() < 2; x -= 12) {
        director().touch(TouchPhase::kMoved, 0, window({x, 379}));
        play(1.0 / 60);
    }
    ASSERT_EQ(piecesOf(view, kOnion).size(), 2u);
    const engine::Image cut = frameWithoutTools();

    int compared = 0, alike = 0;
    for (float dx = -100; dx <= 100; dx += 10) {
        for (float dy = -100; dy <= 100; dy += 10) {
            if (std::abs(dy) < 15) continue;  // the cut itself
            const Vec2 on = view.toWorld({338 + dx, 419 + dy});
            ++compared;
            alike += near(pixelOf(whole, on), pixelOf(cut, on));
        }
    }
    EXPECT_GE(alike, compared * 95 / 100) << alike << " of " << compared << " points look as they did";
}

// A piece blends its picture as a premultiplied one and draws in its node's colour and opacity: a
// half-transparent red over opaque blue, as a piece fades or is tinted.
TEST_F(SlicingDrawnTest, APieceBlendsItsPictureOverWhatLiesBeneathInItsColourAndOpacity) {
    ASSERT_NE(gl, nullptr);
    const engine::Ref<engine::Texture> picture{new engine::Texture(engine::Image(16, 16, {128, 0, 0, 128}))};
    const engine::Ref<engine::RenderTexture> canvas{new engine::RenderTexture(16, 16, {16, 16})};
    struct Case {
        const char* what;
        int opacity;
        engine::Color tint;
        engine::Color expected;
    };
    const Case cases[] = {
        {"whole", 255, {255, 255, 255, 255}, {128, 0, 127, 255}},
        {"faded to half", 128, {255, 255, 255, 255}, {64, 0, 191, 255}},
        {"tinted half red", 255, {128, 255, 255, 255}, {64, 0, 127, 255}},
    };
    for (const Case& c : cases) {
        const engine::Ref<FilledPolygon> piece{engine::make<FilledPolygon>()};
        piece->initWithMember({{0, 0}, {16, 0}, {16, 16}, {0, 16}}, picture);
        piece->setColor(c.tint);
        piece->setOpacity(c.opacity);
        canvas->clear({0, 0, 255, 255});
        canvas->paint(*piece);
        const engine::Color seen = canvas->readImage().at(8, 8);
        EXPECT_NEAR(seen.r, c.expected.r, 2) << c.what;
        EXPECT_NEAR(seen.g, c.expected.g, 2) << c.what;
        EXPECT_NEAR(seen.b, c.expected.b, 2) << c.what;
    }
}

// A swipe cuts only where its blade went: not along the line from where the last swipe ended, and not on to
// the finger, which lies off the blade, when it lifts.
TEST_F(SlicingTest, ASwipeCutsOnlyWhereItsBladeWent) {
    CookingView& view = start();
    play(3.1);
    // Round the board outside every vegetable, ending above the onion's left side.
    swipe({kKnife, {1000, 161}, {1000, 700}, {435, 700}});
    play(1.1);
    ASSERT_FALSE(knifeOf(view).isRunningAction()) << "the knife is home again";
    const int cutsBefore = globals.enableCut;
    // A short stroke at the knife's rest: the onion lies between it and where the last swipe ended.
    swipe({kKnife, {700, 150}});
    play(0.1);
    EXPECT_EQ(globals.enableCut, cutsBefore);
    EXPECT_EQ(piecesOf(view, kOnion).size(), 1u);

    // The blade stops just left of the fifth clove; the finger lifts beyond it.
    play(1.1);
    swipe({kKnife, {686, 222}, {795, 222}});
    play(0.1);
    EXPECT_EQ(piecesOf(view, kOnion + 5).size(), 1u) << "the fifth clove is whole";
    EXPECT_EQ(globals.enableCut, cutsBefore);
}

TEST_F(SlicingTest, TheKnifeIsTakenOnlyAtRestAndOnlyWhereItLies) {
    CookingView& view = start();
    // As it slides in, a finger on it neither holds it nor moves where it comes to rest.
    play(1.2);
    const Vec2 arriving = knifeOf(view).getPosition();
    swipe({arriving, arriving + Vec2{-60, 40}});
    play(1.9);
    const Vec2 home = knifeOf(view).getPosition();
    EXPECT_EQ(home, kKnife);
    // Beside the knife.
    swipe({{300, 161}, {600, 500}});
    EXPECT_EQ(knifeOf(view).getPosition(), home);
    EXPECT_TRUE(view.settingPanel()->isVisible());

    // Held, the knife follows the finger and the panel hides until the finger lifts.
    director().touch(TouchPhase::kBegan, 0, window(kKnife));
    director().touch(TouchPhase::kMoved, 0, window({600, 140}));
    play(1.0 / 60);
    EXPECT_EQ(knifeOf(view).getPosition(), (Vec2{560, 170}));
    EXPECT_FALSE(view.settingPanel()->isVisible());
    director().touch(TouchPhase::kEnded, 0, window({600, 140}));
    play(0.3);
    EXPECT_TRUE(view.settingPanel()->isVisible());

    // On its way home it cannot be taken.
    const Vec2 returning = knifeOf(view).getPosition();
    swipe({returning, {returning.x - 100, returning.y}});
    play(1);
    EXPECT_EQ(knifeOf(view).getPosition(), home);
    EXPECT_EQ(piecesOf(view, kOnion).size(), 1u);

    // Let go at once, it stays home.
    tap(window(kKnife));
    play(1.1);
    EXPECT_EQ(knifeOf(view).getPosition(), home);
}

// Seeded random swipes across fresh boards, until each hands over: however the pieces lie, nothing aborts,
// every piece stays inside the rim, and the crumbs go.
TEST_F(SlicingTest, RandomSwipesOverManyBoardsNeverAbortAndKeepEveryPieceOnTheBoard) {
    routes().cookingPlayarea = [] { return engine::make<engine::Scene>("Next"); };
    std::mt19937 random(7);
    std::uniform_real_distribution<float> acrossBoard(180, 900);
    std::uniform_real_distribution<float> upBoard(100, 610);
    int swipes = 0;
    for (int board = 0; board < 12; ++board) {
        globals.enableCut = 0;  // as the town leaves it
        // Held, so that the board can be looked at after it has handed over.
        const engine::Ref<CookingView> view(&start());
        play(3.1);
        // The board ends by giving the bar its step.
        const int progress = engine::store().getInt("ProgressPercentage");
        while (engine::store().getInt("ProgressPercentage") == progress && swipes < 2000) {
            swipe({kKnife, Vec2{acrossBoard(random), upBoard(random)} - CookingView::kCutFromFinger,
                   Vec2{acrossBoard(random), upBoard(random)} - CookingView::kCutFromFinger});
            ++swipes;
            play(1.05);
        }
        play(0.5);
        for (b2Body* body = worldOf(*view)->GetBodyList(); body; body = body->GetNext()) {
            if (body->GetType() != b2_dynamicBody) continue;
            const b2Vec2 centre = body->GetWorldCenter();
            EXPECT_TRUE(
                engine::Rect::between({170, 94}, {900, 622}).contains({centre.x * 32, centre.y * 32}));
            EXPECT_GE(body->GetMass(), 0.2f) << "a crumb that stayed";
        }
        play(1.5);
        EXPECT_EQ(runningName(), "Next");
    }
    EXPECT_GT(swipes, 250);
}

// Whatever the counters say, the 50th accepted cut asks for care and the 101st ends the cutting: the bar
// gains 3, input stops, and a second later the cooking phases fade in.
TEST_F(SlicingTest, TheFiftiethCutAsksForCareAndTheHundredAndFirstEndsTheCutting) {
    routes().cookingPlayarea = [] { return engine::make<engine::Scene>("Next"); };
    start();
    play(3.1);
    globals.enableCut = 49;
    swipe({kKnife, {686, 379}, {180, 379}});
    EXPECT_THAT(effects(),
                testing::Contains(testing::AnyOf("CHOP IT PROPERLY .mp3", "CUT IT PROPERLY .mp3")));
    EXPECT_TRUE(inputOn()) << "the cutting goes on";

    play(1.1);
    globals.enableCut = 100;
    // Across the fifth clove, which the blade leaves at the very end of the stroke.
    swipe({kKnife, {686, 222}, {880, 222}});
    EXPECT_EQ(engine::store().getInt("ProgressPercentage"), 3);
    ASSERT_FALSE(inputOn());
    play(0.9);
    EXPECT_EQ(runningName(), "CookingView");
    play(0.2 + 0.4);
    EXPECT_EQ(runningName(), "Next");
}

// The cut that ends the cutting may come with the lift itself: the knife, already on its way home, then goes
// home once and rests there, in sight, until the board fades.
TEST_F(SlicingTest, WhenTheLastCutComesWithTheLiftTheKnifeStillRestsAtHome) {
    routes().cookingPlayarea = [] { return engine::make<engine::Scene>("Next"); };
    CookingView& view = start();
    play(3.1);
    globals.enableCut = 100;
    // The blade stops just left of the fifth clove, and the lift carries it across.
    director().touch(TouchPhase::kBegan, 0, window(kKnife));
    play(1.0 / 60);
    director().touch(TouchPhase::kMoved, 0, window({790, 222}));
    play(1.0 / 60);
    director().touch(TouchPhase::kEnded, 0, window({900, 222}));
    play(1.0 / 60);
    ASSERT_FALSE(inputOn()) << "the cutting has ended";
    play(0.8);
    ASSERT_EQ(runningName(), "CookingView");
    EXPECT_NEAR(knifeOf(view).getPosition().x, kKnife.x, 0.5f);
    EXPECT_NEAR(knifeOf(view).getPosition().y, kKnife.y, 0.5f);
}

// Pieces too light to matter leave the board, one a frame.
TEST_F(SlicingTest, CrumbsLeaveTheBoardOneAFrame) {
    CookingView& view = start();
    play(0.1);
    const auto crumb = [&](b2Vec2 at) {
        b2Body* body =
            Box2dHelper::createBodyX(worldOf(view), at, 0, {{0, 0}, {0.3f, 0}, {0, 0.3f}}, 2, 0.7f, 0.2f);
        view.addChild(PolygonSprite::spriteWithTexture(nullptr, body, false));
    };
    crumb({10, 10});
    crumb({12, 10});
    const auto bodies = [&] {
        int count = 0;
        for (const b2Body* body = worldOf(view)->GetBodyList(); body; body = body->GetNext()) ++count;
        return count;
    };
    const int before = bodies();
    play(1.0 / 60);
    EXPECT_EQ(bodies(), before - 1);
    play(1.0 / 60);
    EXPECT_EQ(bodies(), before - 2);
    play(1.0 / 60);
    EXPECT_EQ(bodies(), before - 2) << "the onion and the cloves stay";
}

TEST_F(SlicingTest, TheTrailKeepsItsPointsCloseAndFadesAPointADrawnFrame) {
    start();
    play(0.1);
    KxBlade* blade = KxBlade::bladeWithMaximumPoint(50);
    blade->push({0, 0});
    EXPECT_EQ(blade->vertexCount(), 0) << "one point builds nothing";
    blade->push({35, 0});
    ASSERT_EQ(blade->getPath().size(), 5u) << "int(35 / 10) + 1 points filled in";
    EXPECT_FLOAT_EQ(blade->getPath()[0].x, 35);
    EXPECT_FLOAT_EQ(blade->getPath()[3].x, 8.75f);
    blade->push({44.9f, 0});
    EXPECT_EQ(blade->getPath().size(), 6u);
    blade->push({54.9f, 0});
    EXPECT_EQ(blade->getPath().size(), 8u);
    EXPECT_FLOAT_EQ(blade->getPath()[1].x, 49.9f);
    for (int k = 1; k < 80; ++k) blade->push({54.9f + 30.0f * k, 0});
    EXPECT_EQ(blade->getPath().size(), 50u);
    EXPECT_EQ(blade->vertexCount(), 98);

    // Dimmed, it takes no points and loses one a drawn frame; at two it empties without drawing.
    blade->pop(45);
    ASSERT_EQ(blade->getPath().size(), 5u);
    blade->dim(true);
    blade->push({0, 500});
    const auto drawOnce = [&] {
        engine::renderer().begin({.space = engine::kWindowSize});
        blade->render(engine::renderer());
        engine::renderer().end();
    };
    std::vector<std::size_t> lengths;
    for (int frame = 0; frame < 3; ++frame) {
        drawOnce();
        lengths.push_back(blade->getPath().size());
    }
    EXPECT_THAT(lengths, testing::ElementsAre(4u, 3u, 0u));
    blade->push({1, 1});
    EXPECT_EQ(blade->getPath().size(), 1u) << "an emptied trail takes points again";
}

TEST_F(SlicingTest, TheTitleCardIgnoresTouchesAndBackAndGivesWayToTheBoard) {
    engine::Scene* scene = CookingStartngSreen::createScene();
    director().runWithScene(scene);
    auto& intro = *dynamic_cast<CookingStartngSreen*>(scene->getChildren().front().get());
    EXPECT_FLOAT_EQ(intro.getScaleX(), 1) << "the card is not squeezed";
    const auto character = std::ranges::find_if(intro.getChildren(), [](const auto& child) {
        return dynamic_cast<const engine::SkeletonNode*>(child.get()) != nullptr;
    });
    ASSERT_NE(character, intro.getChildren().end());
    const auto& heroine = static_cast<const engine::SkeletonNode&>(**character);
    EXPECT_FLOAT_EQ(heroine.getScaleX(), 0.53f);
    EXPECT_FLOAT_EQ(heroine.getScaleY(), 0.67f);
    EXPECT_EQ(heroine.file(), "Final.json");
    EXPECT_NE(heroine.getCurrent(1), nullptr) << "she dances";

    play(2.9);
    const Vec2 ends[] = {{158, 543}, {223, 520}, {131, 320}, {287, 339},
                         {906, 307}, {841, 391}, {844, 476}, {922, 593}};
    for (int k = 0; k < CookingStartngSreen::kDecorations; ++k) {
        const std::string picture = "Bathview_startingscreen_" + std::to_string(k + 1) + ".png";
        const auto decoration = std::ranges::find_if(intro.getChildren(), [&](const auto& child) {
            auto* sprite = dynamic_cast<const engine::Sprite*>(child.get());
            return sprite && sprite->getTexture() && sprite->getTexture()->file() == picture;
        });
        ASSERT_NE(decoration, intro.getChildren().end()) << picture;
        const Vec2 at = (*decoration)->getPosition();
        EXPECT_NEAR(at.x, ends[k].x, 0.01f) << "decoration " << k + 1;
        EXPECT_NEAR(at.y, ends[k].y, 0.01f) << "decoration " << k + 1;
    }
    tap({512, 384});
    back();
    play(1);
    EXPECT_EQ(townsMade, 0);
    EXPECT_THAT(effects(), testing::ElementsAre("HI I AM MIRNA COOKING IS MY HOBBY LET'S COK .mp3"));
    play(2.5);
    EXPECT_EQ(runningName(), "CookingStartngSreen");
    play(0.2 + 0.4);
    EXPECT_EQ(runningName(), "CookingView");
    EXPECT_THAT(missing, testing::IsEmpty());
}

}  // namespace
}  // namespace game
