// The scene graph: who owns a node and for how long, where it stands, and in which order it is drawn.
#include <gmock/gmock.h>

#include "engine/scene/Layer.h"
#include "tests/engine/support/Stage.h"

namespace engine {
namespace {

using testing::ElementsAre;

void expectNear(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3);
    EXPECT_NEAR(actual.y, expected.y, 1e-3);
    EXPECT_NEAR(actual.width, expected.width, 1e-3);
    EXPECT_NEAR(actual.height, expected.height, 1e-3);
}

void expectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3);
    EXPECT_NEAR(actual.y, expected.y, 1e-3);
}

// Tells when it goes.
struct Watched : Node {
    explicit Watched(bool& gone) : gone_(gone) {}
    ~Watched() override { gone_ = true; }

    // Held by reference, so the flag must outlive the node, which writes to it as it dies.
    bool& gone_;
};

TEST(ReleasePool, KeepsANewObjectUntilTheEndOfTheFrameUnlessSomeoneHoldsIt) {
    bool loose = false, held = false, child = false;
    make<Watched>(loose);
    // The pool and the Ref both hold this node. A drain gives up the pool's hold alone, so
    // afterwards the node lives by the Ref, and its child by the node.
    Ref<Node> holder(make<Watched>(held));
    holder->addChild(make<Watched>(child));
    drainReleasePool();
    EXPECT_TRUE(loose);
    EXPECT_FALSE(held);
    EXPECT_FALSE(child);

    holder->removeAllChildren();
    EXPECT_FALSE(child) << "a removed node lives to the end of the frame";
    drainReleasePool();
    EXPECT_TRUE(child);
    // No drain is needed here: the pool let go of this node in the first one, so the Ref is the
    // last hold and clearing it destroys the node at once.
    holder = nullptr;
    EXPECT_TRUE(held);
}

TEST(ReleasePool, ADestructorMayAddToThePool) {
    struct Parting : Node {
        // Runs while the pool is being emptied and puts a new object into it, which the same drain
        // must release too. The pointer is read here, so it has to be set before the drain.
        ~Parting() override { make<Watched>(*later); }
        bool* later;
    };
    bool later = false;
    make<Parting>()->later = &later;
    drainReleasePool();
    EXPECT_TRUE(later);
}

TEST(SceneGraph, BoundingBoxesAreInTheParentsSpaceAndIncludeTheirEdges) {
    Ref<Node> parent(new Node);
    parent->setPosition({1000, 1000});
    Node* node = parent->addChild(make<Node>());
    node->setContentSize({40, 20});
    node->setAnchorPoint({0.5f, 0.5f});
    node->setPosition({100, 50});
    node->setScale(2, 0.5f);
    // The 40 x 20 content is scaled to 80 x 10 about (100, 50), so the box starts at 100 - 40 = 60
    // and 50 - 5 = 45. The parent's own 1000 does not come in.
    EXPECT_EQ(node->getBoundingBox(), (Rect{60, 45, 80, 10}));
    EXPECT_TRUE(node->getBoundingBox().contains({140, 55}));
    EXPECT_FALSE(node->getBoundingBox().contains({140.01f, 55}));

    node->setScale(1);
    node->setRotation(90);
    expectNear(node->getBoundingBox(), {90, 30, 20, 40});
    // A positive turn is clockwise with y upwards: the lower left corner, (-20, -10) from the
    // anchor, goes to (-10, 20), which is (90, 70) in the parent.
    expectNear(node->toWorld({0, 0}), {1000 + 90, 1000 + 70});
    expectNear(node->toLocal({1000 + 90, 1000 + 70}), {});
}

TEST(SceneGraph, LayersAreWindowSizedAndScaleAboutTheirCentre) {
    Ref<Scene> scene(new Scene);
    Layer* layer = scene->addChild(make<Layer>());
    EXPECT_EQ(layer->getContentSize(), kWindowSize);
    EXPECT_EQ(layer->getBoundingBox(), (Rect{0, 0, 1024, 768}));

    layer->setScaleX(0.8f);
    scene->setScaleY(0.9f);
    // The width is 0.8 * 1024 = 819.2, and half of what is lost, 102.4, falls on the left. The
    // scene's own scale does not show, since the box is in the scene's space.
    expectNear(layer->getBoundingBox(), {102.4f, 0, 819.2f, 768});
    expectNear(layer->toWorld(kWindowCentre), kWindowCentre);
    expectNear(scene->toWorld({0, 0}), {0, 384 - 0.9f * 384});
    layer->setPosition({10, 0});
    expectNear(layer->toWorld(kWindowCentre), kWindowCentre + Vec2{10, 0});
}

TEST(SceneGraph, DrawsByZAndAmongEqualZInTheOrderOfAddingOrReordering) {
    Ref<Node> root(new Node);
    const auto named = [&](int tag, int z) {
        Node* node = root->addChild(make<Node>(), z);
        node->setTag(tag);
        return node;
    };
    const auto order = [&] {
        std::vector<int> tags;
        for (Node* node : root->inDrawingOrder()) tags.push_back(node->getTag());
        return tags;
    };
    // The root is in its own drawing list: children with a negative z come before it, those at
    // zero or above come after.
    root->setTag(0);
    Node* first = named(1, 0);
    named(2, -1);
    named(3, 0);
    named(4, 5);
    named(5, -1);
    EXPECT_THAT(order(), ElementsAre(2, 5, 0, 1, 3, 4));

    // Setting the z a node already has is not a no-op: it moves the node behind its equals, so 1,
    // 3 becomes 3, 1.
    first->setLocalZOrder(0);
    EXPECT_THAT(order(), ElementsAre(2, 5, 0, 3, 1, 4));
    root->getChildByTag(2)->setLocalZOrder(-1);
    EXPECT_THAT(order(), ElementsAre(5, 2, 0, 3, 1, 4));
    EXPECT_EQ(root->getChildByTag(4)->getLocalZOrder(), 5);
    EXPECT_EQ(root->getChildByTag(99), nullptr);
}

using StageEntry = StageTest;

TEST_F(StageEntry, EnteringAndLeavingReachesEveryDescendantOnce) {
    struct Counting : Node {
        // Neither override calls the base, yet the descendants are still reached, so the walk down
        // the tree does not depend on them.
        void onEnter() override { ++*entries; }
        void onExit() override { ++*exits; }
        int* entries;
        int* exits;
    };
    int entries = 0, exits = 0;
    const auto counting = [&] {
        auto* node = make<Counting>();
        node->entries = &entries;
        node->exits = &exits;
        return node;
    };
    Node* branch = counting();
    branch->addChild(counting())->addChild(counting());
    add(branch);
    EXPECT_EQ(entries, 3);

    add(branch, 2);
    EXPECT_EQ(entries, 3) << "moving within the stage is no new entry";
    EXPECT_EQ(exits, 0);
    branch->removeFromParent();
    EXPECT_EQ(exits, 3);
}

TEST(SceneGraph, OpacityIsHeldToAByte) {
    Ref<Node> node(new Node);
    for (const auto& [asked, kept] : {std::pair{300, 255}, {-20, 0}, {128, 128}}) {
        node->setOpacity(asked);
        EXPECT_EQ(node->getOpacity(), kept);
    }
    // The alpha of 4 is ignored: the node keeps the opacity of the last case above, 128.
    node->setColor({1, 2, 3, 4});
    EXPECT_EQ(node->getColor(), (Color{1, 2, 3, 128}));
}

}  // namespace
}  // namespace engine
