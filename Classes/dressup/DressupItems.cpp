// What a tap on an item button does: the item flies onto Mirna and shows on her skeleton, while the rules
// between tops, bottoms and dresses take off what cannot be worn with it; a tap on what she wears takes it
// off. The nine categories' handlers share one body, which reads what differs from the wardrobe's table.
#include <fmt/core.h>

#include "Classes/app/Globals.h"
#include "Classes/dressup/Dressup_View.h"
#include "Classes/kit/Layout.h"
#include "Classes/kit/Motions.h"
#include "Classes/kit/SceneHelpers.h"
#include "Classes/kit/Sound.h"
#include "engine/action/Actions.h"
#include "engine/core/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonNode.h"

namespace game {
namespace {

constexpr float kRemovalLock = 0.5f;
// Equal to kFlightSeconds, so the slots change as the flying item arrives.
constexpr float kSlotChangeDelay = 0.3f;
// Counted from Slot_Change, so after a choice Tap_Reset comes at 0.3 + 1.0 = 1.3 s, against 0.5 s
// after a removal.
constexpr float kChoiceLockAfterSlots = 1.0f;
constexpr float kFlightSeconds = 0.3f;
constexpr float kVanishSeconds = 0.01f;
constexpr float kPraiseDelay = 0.3f;

// Gives a reference through the row's pointer to member, so assigning to chosen(category) writes
// the global itself.
int& chosen(int category) {
    return globals.*row(category).chosen;
}

}  // namespace

// Number 0, nothing chosen, fails the range test, and a slot with no alpha to report counts as not
// worn.
bool Dressup_View::isWearing(int category, int n) const {
    if (n < 1 || n > row(category).items) return false;
    return Girl_Skeleton->getSlotAlpha(slotName(category, n)).value_or(0) > 0;
}

// The global alone does not say what she wears: it keeps its number when a dress hides a top, and from an
// earlier visit of the level.
void Dressup_View::Item_Thumb(int category, engine::MenuItem& sender) {
    if (Tap_Lock || globals.isAlbumViewOpen) return;
    const int n = sender.getTag();
    Tap_Sound();
    // When a dress has hidden top 3, the global is still 3 but the slot's alpha is 0, so a tap on
    // top 3 puts it on again.
    if (chosen(category) == n && isWearing(category, n)) {
        takeOff(category, n, sender);
    } else {
        putOn(category, n, sender);
    }
}

void Dressup_View::Shock_Thumb(engine::MenuItem& sender) {
    Item_Thumb(kSocks, sender);
}
void Dressup_View::Shoes_Thumb(engine::MenuItem& sender) {
    Item_Thumb(kShoes, sender);
}
void Dressup_View::Top_Thumb(engine::MenuItem& sender) {
    Item_Thumb(kTop, sender);
}
void Dressup_View::Bottom_Thumb(engine::MenuItem& sender) {
    Item_Thumb(kBottom, sender);
}
void Dressup_View::Dress_Thumb(engine::MenuItem& sender) {
    Item_Thumb(kDress, sender);
}
void Dressup_View::Glove_Thumb(engine::MenuItem& sender) {
    Item_Thumb(kGloves, sender);
}
void Dressup_View::Glass_Thumb(engine::MenuItem& sender) {
    Item_Thumb(kGlasses, sender);
}
void Dressup_View::Necklace_Thumb(engine::MenuItem& sender) {
    Item_Thumb(kNecklace, sender);
}
void Dressup_View::Crown_Thumb(engine::MenuItem& sender) {
    Item_Thumb(kCrown, sender);
}

// Dress_Worn is left alone here: after a dress is taken off it stays true until Slot_Change
// handles a top or a bottom.
void Dressup_View::takeOff(int category, int n, engine::MenuItem& sender) {
    Tap_Lock = true;
    scheduleOnce(&Dressup_View::Tap_Reset, kRemovalLock);
    stopWobble(Item_Thumbs[category][n]);
    chosen(category) = 0;
    HideSlotSubStr(Girl_Skeleton, row(category).slotPrefix);
    sender.runAction(pressPulse(0.9f, 0.1f));
}

// The number is set at once, but the skeleton changes only in Slot_Change, which takes no argument
// and reads Selected_Category. That must still be this category when the delay ends, or another
// category's item is shown.
void Dressup_View::putOn(int category, int n, engine::MenuItem& sender) {
    Tap_Lock = true;
    chosen(category) = n;
    sender.runAction(pressPulse(0.9f, 0.1f));

    engine::Sprite* flying = Use_Sprites[category];
    // One sprite serves the whole category, so an earlier flight must stop before this one starts.
    // A finished flight leaves it at scale 0, from which the next one grows to full size on its
    // way.
    flying->stopAllActions();
    flying->setTexture(fmt::format(fmt::runtime(row(category).flyingPicture), n));
    flying->setPosition(sender.getPosition());
    flying->runAction(
        engine::sequence(engine::spawn(engine::moveTo(kFlightSeconds, at(row(category).flightTarget)),
                                       engine::scaleTo(kFlightSeconds, POSX, POSY)),
                         engine::scaleTo(kVanishSeconds, 0)));

    stopWobbles(category);
    Item_Thumbs[category][n]->runAction(wobble({5, -5, -5, 5}, 0.3f));
    scheduleOnce(&Dressup_View::Slot_Change, kSlotChangeDelay);
}

void Dressup_View::stopWobbles(int category) {
    for (int k = 1; k <= row(category).items; ++k) stopWobble(Item_Thumbs[category][k]);
}

void Dressup_View::Slot_Change() {
    scheduleOnce(&Dressup_View::Tap_Reset, kChoiceLockAfterSlots);
    const int category = Selected_Category;
    const int n = chosen(category);
    const auto hide = [this](int c) { HideSlotSubStr(Girl_Skeleton, row(c).slotPrefix); };
    const auto takeOffDress = [&] {
        if (!Dress_Worn) return;
        stopWobbles(kDress);
        hide(kDress);
    };

    switch (category) {
        case kTop:
            // A short top can stay on with a bottom, while another top takes the bottom off. The
            // kBottom case asks the same of Selected_Top, which keeps its number even while that
            // top is hidden.
            if (!isShortTop(n)) hide(kBottom);
            takeOffDress();
            Dress_Worn = false;
            break;
        case kBottom:
            if (!isShortTop(globals.Selected_Top)) hide(kTop);
            takeOffDress();
            Dress_Worn = false;
            break;
        case kDress:
            // Going from one dress to another skips this, since the top and bottom went when the
            // first dress came on.
            if (!Dress_Worn) {
                hide(kTop);
                hide(kBottom);
                stopWobbles(kTop);
                stopWobbles(kBottom);
            }
            Dress_Worn = true;
            break;
        default: break;
    }
    if (n > 0) {
        // The prefix hides the category's slots together, so this must come before ShowSlot or the
        // new item would vanish too.
        hide(category);
        ShowSlot(Girl_Skeleton, slotName(category, n));
    }

    particle_EventComplete->setPosition(Use_Sprites[category]->getPosition());
    playSound(row(category).sparkleSound);
    particle_EventComplete->resetSystem();

    if (engine::randomUint32() % 2 == 1) {
        Smile_Animation();
    } else {
        scheduleOnce(&Dressup_View::Appricaition, kPraiseDelay);
    }
}

// Clears only the skeleton; the chosen numbers and Dress_Worn stay as they were.
void Dressup_View::Hide_Slots() {
    for (const CategoryRow& r : wardrobe()) HideSlotSubStr(Girl_Skeleton, r.slotPrefix);
}

}  // namespace game
