// Cooking, eleventh phase: on the laid table, the spoon rubs the pan's sauce onto the three plates of
// noodles, the cheese is grated over plate 1, 2 and 3 in turn, and a leaf goes on each plate.
#include <array>

#include "Classes/cooking/CookingPhase.h"
#include "Classes/kit/KxActions.h"
#include "Classes/kit/ParticleSetup.h"
#include "Classes/kit/SceneHelpers.h"
#include "Classes/kit/Sound.h"
#include "engine/action/Actions.h"
#include "engine/core/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonNode.h"

namespace game {
namespace {

using engine::Vec2;

constexpr int kPlates = 3;
constexpr Vec2 kFlames[] = {{464, 651}, {576, 652}, {450, 546}, {598, 539}};
// The first three entries are the dinner plates, in the same order as kNoodles and kCheese. The
// rings and dropLeaf() rely on that shared index.
constexpr Vec2 kTableItems[] = {{176, 343}, {477, 240}, {841, 365}, {831, 472}, {665, 241}, {149, 454}};
constexpr Vec2 kNoodles[kPlates] = {{173, 360}, {476, 255}, {828, 382}};
constexpr float kGravyAbove = 5;
constexpr float kCheeseAbove = 8;
// Five spots lie on each plate of noodles, in plate order, and the last three lie in the pan. All
// 18 must be reached, so the spoon has to pass through the pan's sauce as well as over every
// plate.
constexpr Vec2 kSpots[] = {{86, 360},  {160, 321}, {264, 355}, {168, 422}, {177, 374}, {380, 254},
                           {454, 208}, {563, 237}, {480, 321}, {475, 266}, {725, 377}, {812, 334},
                           {897, 374}, {799, 433}, {814, 386}, {759, 562}, {795, 565}, {834, 562}};
constexpr int kSpotCount = static_cast<int>(std::size(kSpots));
// One plate's grating station in design units: the zone the cube's box must meet, the point the
// grains fall from, and the resting places of the tool and the cube while this plate is being
// served.
struct CheesePlate {
    engine::Rect zone;
    Vec2 sprinkle;
    Vec2 tool;
    Vec2 cube;
};
constexpr CheesePlate kCheese[kPlates] = {
    {{108, 470, 130, 80}, {165, 480}, {97, 528}, {187, 560}},
    {{425, 357, 130, 80}, {478, 369}, {406, 410}, {495, 445}},
    {{771, 477, 130, 80}, {818, 501}, {745, 528}, {834, 567}},
};
constexpr Vec2 kLeaves[kPlates] = {{836, 249}, {811, 214}, {784, 191}};
// The spoon's bowl, from the finger that holds the spoon by its upper right.
constexpr Vec2 kBowlFromFinger{120, 80};
constexpr float kLeafAbove = 70;
// The highest cheese opacity that still accepts grating. From 0 in steps of two, the 126th move
// gives 252 and the 127th gives 254, which ends the plate and fails the test from then on.
constexpr int kStillGrating = 252;
// Opacity serves as a flag on the table's plate sprite: 252 looks almost the same as 255 but tells
// dropLeaf() that the plate is taken.
constexpr int kHasLeaf = 252;
// The same kind of flag on a leaf. began() accepts a leaf at 255 only, so a placed one stays where
// it is.
constexpr int kLeafPlaced = 254;
// Any value other than 0 and 1 would do: it keeps the spoon from being picked up, rubbed or
// returned once the sauce is finished.
constexpr int kSauceDone = 5;
constexpr float kFarRight = 1500;
constexpr float kRight = 700;

// Three stages run in order, each unlocked by the one before. The spoon's drag lives in the
// scene's Drag_State, the cheese's in Cheese_Held with Cheese_Stage naming the plate, and the
// leaf's in Leaf_Held with Leaf_Index. Tools for later stages wait off the right edge, where no
// finger can reach them, until sauceDone() or plateCheesed() brings them in. Progress comes to 15
// over the phase: 3 for the sauce, 3 for each of three cheesed plates and 3 for the leaf on the
// first plate.
class GarnishPhase : public CookingPhase {
public:
    using CookingPhase::CookingPhase;

    void build() override {
        using namespace engine;
        scene.scheduleVocal(0.5f);
        scene.addBackground("Cookingview_9i-pad.png");
        addDiningTable(scene);
        for (std::size_t n = 0; n < std::size(kFlames); ++n) {
            scene.Flame_Skeletons[n] = scene.addCharacter("Candle1flammed.json", kFlames[n], 1.25f, "Idle");
            // Different speeds keep the four flames from flickering in step.
            scene.Flame_Skeletons[n]->setTimeScale(randomBetween(0.5f, 1.0f));
        }
        for (int n = 1; n <= 6; ++n) {
            scene.TableItem_Sprites[static_cast<std::size_t>(n - 1)] =
                scene.addSprite(numbered("cookingview9_UseSpoonDish_%d.png", n), kTableItems[n - 1]);
        }
        for (std::size_t n = 0; n < kPlates; ++n) {
            scene.Hint_Sprites.push_back(scene.addRing(kTableItems[n], 5));
            // The rings stay hidden until the leaves arrive; plateCheesed() shows them and
            // dropLeaf() hides them one by one.
            scene.Hint_Sprites[n]->setVisible(false);
        }
        for (std::size_t n = 0; n < kPlates; ++n) {
            NoodlePlate_Sprites[n] = scene.addSprite("cookingview_noodle1.png", kNoodles[n], 1);
            GravyTopping_Sprites[n] =
                scene.addSprite("cooking_gravyon_noodle.png", kNoodles[n] + Vec2{0, kGravyAbove}, 1);
            GravyTopping_Sprites[n]->setScale(0.85f * POSX, 0.85f * POSY);
            // The gravy must not be seen before the bake has copied the plain noodles over it; the
            // bake then makes it visible underneath the copy.
            GravyTopping_Sprites[n]->setVisible(false);
            CheeseTopping_Sprites[n] =
                scene.addSprite("cookinCheeseOndish.png", kNoodles[n] + Vec2{0, kCheeseAbove}, 1);
            CheeseTopping_Sprites[n]->setScale(0.9f * POSX, 0.9f * POSY);
            // Like the gravy, the cheese is there from the start, but it appears through its
            // opacity, which grate() also uses as its counter.
            CheeseTopping_Sprites[n]->setOpacity(0);
        }
        ServingPan_Sprite = scene.addSprite("cooking_usePan.png", {826, 562});
        ServingPan_Sprite->setScale(0.8f * POSX, 0.8f * POSY);
        PanFood_Sprite = scene.addSprite("cookingFoodOndish.png", {798, 565}, 1);
        PanFood_Sprite->setScale(0.8f * POSX, 0.8f * POSY);
        scene.addCover("cookingtin-tomato-part.png");
        // A flattened brush, wider than it is high.
        scene.Eraser_Brush->setScale(0.9f * POSX, 0.45f * POSY);
        scene.Stir_Spoon =
            scene.addSprite("Cookingview_use_spoon11.png", {955, 700}, CookingPlayarea::kHeldZ);
        scene.Stir_Spoon->setPosition(scene.Stir_Spoon->getPosition() + Vec2{kRight, 0});
        scene.Stir_Spoon->setScale(0.37f * POSX, 0.37f * POSY);
        scene.Stir_Spoon->setAnchorPoint({0.85f, 0.85f});
        scene.Stir_Spoon->runAction(moveBy(0.8f, at(-kRight, 0)));
        for (std::size_t n = 0; n < kSpotCount; ++n) {
            scene.Paint_Spots.push_back(
                scene.addSprite("cookingtin-tomato-part.png", kSpots[n], CookingPlayarea::kHeldZ));
            scene.Paint_Spots[n]->setScale(0.5f * POSX, 0.35f * POSY);
            // The spots are markers, not pictures: their boxes are tested against the brush and
            // their opacity records whether they were reached, so they work while invisible.
            scene.Paint_Spots[n]->setVisible(false);
        }
        // Runs once the nodes below have been built too, and well inside the 2 s input lock, so no
        // rubbing can start before the copy exists.
        scene.scheduleOnce(&CookingPlayarea::Create_Render_lastview, 0.1f);
        CheeseTool_Sprite = offRight("cooking_lastuse_Tool.png", kCheese[0].tool, kFarRight, 4);
        CheeseCube_Sprite =
            offRight("cookingCheese-cube.png", kCheese[0].cube, kFarRight, CookingPlayarea::kHeldZ);
        LeafPlate_Sprite = offRight("cooking_Plate_use_v11.png", {805, 218}, kRight, 4);
        LeafPlate_Sprite->setScale(0.65f * POSX, 0.65f * POSY);
        for (std::size_t n = 0; n < kPlates; ++n)
            Leaf_Sprites[n] = offRight("cookingleafe.png", kLeaves[n], kRight, 15);
        scene.Sprinkle_Particle =
            scene.addParticles("SaltParticle.plist", CookingPlayarea::kParked, 3, false);
        scene.Touch_Method(2);
    }

    void startVocal() override { playSound("ADD SOME SAUCE ON TOP OF IT .mp3"); }

    // The plain noodles, each over its plate's gravy, and the sauce in the pan, which lives on only in the
    // copy.
    CookingPlayarea::BakeRow bakeRow(CookingPlayarea::Bake which) override {
        // This phase takes part in one bake; for the others an empty row leaves its nodes alone.
        if (which != CookingPlayarea::Bake::kPlates) return {};
        // Rubbing the copy away uncovers the gravy on the plates and, since the real food is
        // hidden, empties the pan at the same time.
        CookingPlayarea::BakeRow row{.copied = {NoodlePlate_Sprites.begin(), NoodlePlate_Sprites.end()},
                                     .shown = {GravyTopping_Sprites.begin(), GravyTopping_Sprites.end()},
                                     .hidden = {PanFood_Sprite}};
        row.copied.push_back(PanFood_Sprite);
        return row;
    }

    void began() override {
        for (std::size_t n = 0; n < kPlates; ++n) {
            engine::Sprite* leaf = Leaf_Sprites[n];
            // Skipping while a leaf is held keeps a second touch from replacing Leaf_Index and the
            // stored home position in mid-drag.
            if (Leaf_Held || !scene.canPickUp(leaf) || leaf->getOpacity() != 255) continue;
            Leaf_Index = n;
            Leaf_Held = true;
            // Carried at 25, above the waiting leaves at 15, with the panel left in view.
            scene.pickUp(leaf, 25, true);
            // One touch takes one thing: without this return, the tools below would be tried as
            // well.
            return;
        }
        // Not possible after the sauce stage, because Drag_State then stays at kSauceDone.
        if (scene.Drag_State == 0 && scene.canPickUp(scene.Stir_Spoon)) {
            scene.Drag_State = 1;
            scene.pickUp(scene.Stir_Spoon);
        }
        if (!Cheese_Held && scene.canPickUp(CheeseCube_Sprite)) {
            Cheese_Held = true;
            scene.pickUp(CheeseCube_Sprite);
        }
    }

    void moved() override {
        if (scene.Drag_State == 1) rubSauce();
        if (Cheese_Held) grate();
        // Held above the finger so that the hand does not hide the leaf.
        if (Leaf_Held) Leaf_Sprites[Leaf_Index]->setPosition(finger() + Vec2{0, kLeafAbove});
    }

    // A stage that finishes in mid-drag has already changed its state: sauceDone() leaves
    // Drag_State at 5 and plateCheesed() clears Cheese_Held. Lifting the finger then sends nothing
    // home, which would clash with the motions those methods started.
    void ended() override {
        if (scene.Drag_State == 1) {
            scene.Drag_State = 0;
            scene.returnTool(scene.Stir_Spoon);
        }
        if (Cheese_Held) {
            Cheese_Held = false;
            scene.returnTool(CheeseCube_Sprite, 10);
        }
        if (Leaf_Held) dropLeaf();
    }

private:
    engine::Sprite* offRight(const char* file, Vec2 place, float by, int z) {
        engine::Sprite* sprite = scene.addSprite(file, place, z);
        sprite->setPosition(sprite->getPosition() + Vec2{by, 0});
        return sprite;
    }

    void rubSauce() {
        scene.Stir_Spoon->setPosition(finger());
        // The rubbing happens under the spoon's bowl, not under the finger: at a scale of 1, a
        // finger at (600, 400) rubs at (480, 320).
        scene.cover().rub(finger() - at(kBowlFromFinger));
        // The callback runs once per spot, as reached spots are marked and skipped, so the count
        // rises by one at a time and meets kSpotCount exactly once.
        scene.reachSpots(scene.Paint_Spots, [this](engine::Sprite&) {
            ++scene.Sauce_Hits;
            scene.playWithCooldown("Mixture Put On Noodles Plate.mp3", 1.2f, 1);
            if (scene.Sauce_Hits == kSpotCount) sauceDone();
        });
    }

    // Runs inside the spoon's move, from the callback in rubSauce(). It closes the sauce stage,
    // drops what is left of the noodle copy so that the gravy shows in full, and exchanges the pan
    // and spoon for the cheese.
    void sauceDone() {
        using namespace engine;
        scene.addProgress(3);
        // Moves grate() from idle to the first plate.
        Cheese_Stage = 1;
        scene.stopEffect(1);
        scene.showPanel(true);
        scene.cover().clear();
        // Covers the exchange: the cheese waits 0.8 s and travels 1.5 s, so it is in place after
        // 2.3 s.
        scene.Touch_Method(2.5f);
        scene.Drag_State = kSauceDone;
        scene.cover().parkBrush();
        scene.Stir_Spoon->runAction(moveBy(0.8f, at(kFarRight, 0)));
        ServingPan_Sprite->runAction(moveBy(0.8f, at(kFarRight, 0)));
        CheeseTool_Sprite->runAction(sequence(delay(0.8f), moveBy(1.5f, at(-kFarRight, 0))));
        CheeseCube_Sprite->runAction(sequence(delay(0.8f), moveBy(1.5f, at(-kFarRight, 0))));
        scene.runAction(sequence(delay(1.5f), KxSoundAction::create("YUMMY CHEESE.mp3", 1.59f, 0)));
    }

    // Adds one step of cheese per move while the cube is over the current plate's zone. Elsewhere,
    // or once the plate is full, it stops the grains and leaves the opacity as it is.
    void grate() {
        CheeseCube_Sprite->setPosition(finger());
        const auto plate = static_cast<std::size_t>(Cheese_Stage - 1);
        // The stage test has to come first. At stage 0 the index above wraps round to a huge
        // number, and the short circuit keeps it from being used on the arrays.
        if (Cheese_Stage < 1 ||
            !inLayer(kCheese[plate].zone).intersects(CheeseCube_Sprite->getBoundingBox()) ||
            CheeseTopping_Sprites[plate]->getOpacity() > kStillGrating) {
            scene.Sprinkle_Particle->stopSystem();
            return;
        }
        engine::Sprite* cheese = CheeseTopping_Sprites[plate];
        cheese->setOpacity(cheese->getOpacity() + 2);
        // The stage picks sound entry 2, 3 or 4, as entry 1 belongs to the spoon. The grains
        // restart together with the sound, not on every move, which would keep throwing the burst
        // back to its start.
        if (scene.playWithCooldown("Cheese Spread On Noodle Plate.mp3", 1.72f, Cheese_Stage + 1)) {
            scene.Sprinkle_Particle->resetSystem();
            scene.Sprinkle_Particle->setPosition(at(kCheese[plate].sprinkle));
        }
        if (cheese->getOpacity() > kStillGrating) plateCheesed(Cheese_Stage);
    }

    // Ends plate n, counted from 1. After plates 1 and 2 the cheese hops on to the next; after
    // plate 3 it leaves and the leaves come in.
    void plateCheesed(int n) {
        using namespace engine;
        scene.Sprinkle_Particle->stopSystem();
        // The sound's cool-down is a delay running on the background, so stopping it lets the next
        // plate's grating sound at once.
        scene.Background_Sprite->stopAllActions();
        scene.stopEffect(n + 1);
        scene.showPanel(true);
        if (n < kPlates) {
            Cheese_Stage = n + 1;
        } else {
            playSound("NOW GARNISH IT .mp3");
        }
        scene.addProgress(3);
        // Ends the drag here, so that the finger still on the screen cannot pull the cube away
        // from its hop.
        Cheese_Held = false;
        // The hop takes 0.7 s; after the last plate the leaves need 1 s of waiting and 1 s of
        // travel, hence the slightly longer lock.
        scene.Touch_Method(n < kPlates ? 2 : 2.2f);
        if (n < kPlates) {
            // n counts from 1, so as an index it already names the following plate.
            const CheesePlate& next = kCheese[static_cast<std::size_t>(n)];
            hop(CheeseTool_Sprite, next.tool);
            hop(CheeseCube_Sprite, next.cube);
            return;
        }
        for (Sprite* leaving : {CheeseTool_Sprite, CheeseCube_Sprite}) {
            leaving->runAction(sequence(delay(0.1f), moveBy(1, at(kFarRight, 0)), fadeTo(0.3f, 255)));
        }
        for (Sprite* ring : scene.Hint_Sprites) ring->runAction(sequence(delay(1), show()));
        for (Sprite* arriving : {LeafPlate_Sprite, Leaf_Sprites[0], Leaf_Sprites[1], Leaf_Sprites[2]}) {
            arriving->runAction(sequence(delay(1), moveBy(1, at(-kRight, 0))));
        }
    }

    // The cheese tool and cube fade out and show again at the next plate.
    static void hop(engine::Sprite* sprite, Vec2 to) {
        using namespace engine;
        // Clears earlier motions first, so none of them can move the sprite while it fades; the
        // jump happens at opacity 0, unseen.
        sprite->stopAllActions();
        sprite->runAction(sequence(delay(0.1f), fadeTo(0.3f, 0), place(at(to)), fadeTo(0.3f, 255)));
    }

    // Gives the leaf to the first free plate, in table order, whose box it overlaps; any leaf may
    // go on any plate. If it touches plates 1 and 2 and plate 1 has its leaf, plate 2 takes it.
    // With no free plate under it, the leaf glides home.
    void dropLeaf() {
        using namespace engine;
        Leaf_Held = false;
        Sprite* leaf = Leaf_Sprites[Leaf_Index];
        for (std::size_t k = 0; k < kPlates; ++k) {
            Sprite* plate = scene.TableItem_Sprites[k];
            if (!plate->getBoundingBox().intersects(leaf->getBoundingBox()) ||
                plate->getOpacity() == kHasLeaf)
                continue;
            scene.Touch_Method(0.5f);
            plate->setOpacity(kHasLeaf);
            scene.Hint_Sprites[k]->setVisible(false);
            leaf->setOpacity(kLeafPlaced);
            // Lands on the cheese's position, a little above the middle of the noodles.
            leaf->runAction(easeBackOut(moveTo(0.3f, CheeseTopping_Sprites[k]->getPosition())));
            scene.Particle_Layer->ResetParticle(false, CheeseTopping_Sprites[k]->getPosition(), 0.2f);
            ++Leaves_Placed;
            PutSound();
            // Spoken for the first leaf only, and not when that leaf goes on the middle plate.
            if (k != 1 && Leaves_Placed == 1) playSound("ALMOST COMPLETED.mp3");
            if (k == 0) scene.addProgress(3);
            if (Leaves_Placed == kPlates) served(k);
            return;
        }
        scene.Touch_Method(0.5f);
        // Uses the home that pickUp() stored. The opacity is still 255, so the leaf can be taken
        // again after the 0.5 s lock, which covers the 0.45 s glide.
        leaf->runAction(sequence(easeBackOut(moveTo(0.45f, scene.Home_Position)), KxZorderLocal::create(10)));
    }

    // The third leaf on the first plate always gets the first voice line; on another plate, chance
    // picks between the two.
    void served(std::size_t lastPlate) {
        LeafPlate_Sprite->runAction(engine::moveBy(1, at(kFarRight, 0)));
        scene.scheduleOnce(&CookingPlayarea::View_Complete, 2.7f);
        const bool ready = lastPlate == 0 || engine::randomBelow(2) == 1;
        playSound(ready ? "IT;S READY .mp3" : "WOW IT'S READY TO EAT .mp3");
    }

    std::array<engine::Sprite*, kPlates> NoodlePlate_Sprites{};
    std::array<engine::Sprite*, kPlates> GravyTopping_Sprites{};
    std::array<engine::Sprite*, kPlates> CheeseTopping_Sprites{};
    std::array<engine::Sprite*, kPlates> Leaf_Sprites{};
    engine::Sprite* ServingPan_Sprite = nullptr;
    engine::Sprite* PanFood_Sprite = nullptr;
    engine::Sprite* CheeseTool_Sprite = nullptr;
    engine::Sprite* CheeseCube_Sprite = nullptr;
    engine::Sprite* LeafPlate_Sprite = nullptr;
    // 0 until the sauce is done, then the plate being grated, 1 to 3; it stays at 3 after the last
    // one.
    int Cheese_Stage = 0;
    bool Cheese_Held = false;
    bool Leaf_Held = false;
    // The leaf being carried, counted from 0.
    std::size_t Leaf_Index = 0;
    // Counts leaves on plates, whichever order they were filled in; reaching kPlates ends the
    // phase.
    int Leaves_Placed = 0;
};

}  // namespace

std::unique_ptr<CookingPhase> makeGarnishPhase(CookingPlayarea& scene) {
    return std::make_unique<GarnishPhase>(scene);
}

}  // namespace game
