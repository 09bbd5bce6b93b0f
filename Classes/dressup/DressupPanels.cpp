// The two columns of buttons at the left of the dress-up scene: three category buttons a page, and the
// chosen category's items four or three a page. Buttons leave spinning down to nothing and arrive spinning
// up; an arrow that cannot be used is dimmed and ignores taps.
#include <fmt/core.h>

#include <cmath>
#include <memory>

#include "Classes/app/Globals.h"
#include "Classes/dressup/Dressup_View.h"
#include "Classes/kit/Layout.h"
#include "Classes/kit/Motions.h"
#include "Classes/kit/SceneHelpers.h"
#include "engine/action/Actions.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"

namespace game {
namespace {

using engine::Vec2;

// All four arrows share the callback UpDown_main, which tells them apart by these tags.
constexpr int kMainDownTag = 1000;
constexpr int kMainUpTag = 2000;
constexpr int kSubDownTag = 3000;
constexpr int kSubUpTag = 4000;

constexpr Vec2 kMainDownArrow{87, 67};
constexpr Vec2 kMainUpArrow{88, 719};
constexpr Vec2 kSubDownArrow{233, 65};
constexpr Vec2 kSubUpArrow{232, 718};

constexpr float kCategoryX = 91;
constexpr std::array<float, 3> kThreePlaces{580, 392, 204};
constexpr float kItemX = 235;
constexpr std::array<float, 4> kFourPlaces{620, 465, 310, 155};
constexpr Vec2 kPictureInButton{60, 65};

// An arrow's opacity is also its state: UpDown_main ignores an arrow at or below kUsableAbove, so
// kDimmed must stay at or under that value and kUsable over it.
constexpr int kUsable = 255;
constexpr int kDimmed = 150;
constexpr int kUsableAbove = 200;

// A page change takes 0.6 s (showSpin waits 0.3 s, then turns for 0.3 s), so this lock outlasts
// it. The category lock is shorter, and a tap in the last 0.1 s can catch buttons still turning;
// Spin allows for that.
constexpr float kArrowLock = 0.7f;
constexpr float kCategoryLock = 0.5f;
constexpr int kCategoryPages = 3;

// The items on each page: ten-item categories show 4, 3 and 3; the tops 4, 4, 3 and 3; the dresses four
// pages of 4.
struct Page {
    int first;
    int count;
};
// The counts must add up to the category's item count in the wardrobe table: 14 tops, 16 dresses,
// 10 for the rest. An item on no page would get no place and never spin in.
std::vector<Page> pagesOf(int category) {
    switch (category) {
        case kTop: return {{1, 4}, {5, 4}, {9, 3}, {12, 3}};
        case kDress: return {{1, 4}, {5, 4}, {9, 4}, {13, 4}};
        default: return {{1, 4}, {5, 3}, {8, 3}};
    }
}

float edgeShift() {
    return static_cast<float>(globals.I5_Width);
}

// Turns by about `degrees` and ends on a whole turn. A button can be sent away while it still spins in (a
// category or page chosen as soon as the lock allows); a plain turn from that angle would leave it standing
// askew, on the page it came back on too.
class Spin : public engine::Action {
public:
    Spin(float seconds, float degrees) : Action(seconds), degrees_(degrees) {}

private:
    // The angles are worked out when the action starts, not when it is made, because a button may
    // have turned in the meantime, for instance during showSpin's delay.
    void start() override {
        from_ = std::fmod(target().getRotation(), kWholeTurn);
        // Rounding to the nearest whole turn keeps the travel between 180 and 540 degrees. From 90
        // with 360 asked, 450 / 360 = 1.25 rounds to 1 and the turn ends at 360; from 200, 560 /
        // 360 = 1.56 rounds to 2 and it ends at 720.
        to_ = std::round((from_ + degrees_) / kWholeTurn) * kWholeTurn;
    }
    void update(float progress) override { target().setRotation(engine::mix(from_, to_, progress)); }

    static constexpr float kWholeTurn = 360;
    float degrees_;
    float from_ = 0;
    float to_ = 0;
};

engine::ActionPtr hideSpin() {
    return engine::spawn(std::make_unique<Spin>(0.25f, 360),
                         engine::easeBounceInOut(engine::scaleTo(0.25f, 0)));
}

engine::ActionPtr showSpin() {
    // The wait is longer than hideSpin's 0.25 s. A button on the page being shown can be given
    // both actions at once, and without the wait they would pull its scale and rotation in
    // opposite directions.
    return engine::sequence(engine::delay(0.3f),
                            engine::spawn(std::make_unique<Spin>(0.3f, -360),
                                          engine::easeBounceInOut(engine::scaleTo(0.3f, UniformScale))));
}

engine::ActionPtr thumbWobble() {
    return wobble({5, -5, -5, 5}, 0.3f);
}

engine::MenuItem* addArrow(engine::Menu* menu, const char* file, Vec2 place, int tag,
                           std::function<void(engine::MenuItem&)> callback) {
    engine::MenuItem* arrow = menu->addChild(engine::MenuItem::create(file, std::move(callback)), 0);
    scaleForWindow(*arrow);
    arrow->setTag(tag);
    arrow->setPosition(at(place.x - edgeShift(), place.y));
    return arrow;
}

}  // namespace

// Needs Selected_Category to be set already, for the wobble at the end. The buttons are made at
// scale 0, so none can be seen until Main_UpDown spins a page in.
void Dressup_View::buildCategoryPanel() {
    Main_ArrowMenu = addChild(engine::Menu::create(), 0);
    const auto arrowTapped = [this](engine::MenuItem& sender) { UpDown_main(sender); };
    Main_DownArrow =
        addArrow(Main_ArrowMenu, "Dressup_Prev_Button.png", kMainDownArrow, kMainDownTag, arrowTapped);
    Main_UpArrow = addArrow(Main_ArrowMenu, "Dressup_Next_Button.png", kMainUpArrow, kMainUpTag, arrowTapped);

    for (std::size_t place = 1; place <= kThreePlaces.size(); ++place) {
        // Entry 0 stays unused, so that places count from 1 like the categories.
        MainPanel_Positions[place] = at(kCategoryX - edgeShift(), kThreePlaces[place - 1]);
    }

    MainPanel_Menu = addChild(engine::Menu::create(), 0);
    for (int category = 1; category <= kCategories; ++category) {
        auto* button = MainPanel_Menu->addChild(
            engine::MenuItem::create("Dressup_ButtonBack_White.png",
                                     [this](engine::MenuItem& sender) { MainPanel_Thumb(sender); }),
            0);
        button->setScale(0);
        button->setTag(category);
        // Three categories share each place, one from each page: category 5 gives (5 - 1) % 3 + 1
        // = 2, the middle place.
        button->setPosition(MainPanel_Positions[static_cast<std::size_t>((category - 1) % 3 + 1)]);
        MainPanel_Items[category] = button;
        MainPanel_Pictures[category] =
            createSprite(button, fmt::format("Dressup_Main_Item{}.png", category), kPictureInButton);
    }
    MainPanel_Pictures[Selected_Category]->runAction(thumbWobble());
}

void Dressup_View::buildItemPanel() {
    Sub_ArrowMenu = addChild(engine::Menu::create(), 0);
    const auto arrowTapped = [this](engine::MenuItem& sender) { UpDown_main(sender); };
    Sub_DownArrow =
        addArrow(Sub_ArrowMenu, "Dressup_Prev_Button.png", kSubDownArrow, kSubDownTag, arrowTapped);
    Sub_UpArrow = addArrow(Sub_ArrowMenu, "Dressup_Next_Button.png", kSubUpArrow, kSubUpTag, arrowTapped);

    using Handler = void (Dressup_View::*)(engine::MenuItem&);
    // Indexed by category number, hence the empty first entry. The order must be that of the
    // wardrobe table, or a button would call another category's handler.
    constexpr std::array<Handler, kCategories + 1> kItemHandlers{nullptr,
                                                                 &Dressup_View::Shock_Thumb,
                                                                 &Dressup_View::Shoes_Thumb,
                                                                 &Dressup_View::Top_Thumb,
                                                                 &Dressup_View::Bottom_Thumb,
                                                                 &Dressup_View::Dress_Thumb,
                                                                 &Dressup_View::Glove_Thumb,
                                                                 &Dressup_View::Glass_Thumb,
                                                                 &Dressup_View::Necklace_Thumb,
                                                                 &Dressup_View::Crown_Thumb};
    for (int category = 1; category <= kCategories; ++category) {
        engine::Menu* menu = Item_Menus[category] = addChild(engine::Menu::create(), 0);
        const CategoryRow& r = row(category);
        const Handler handler = kItemHandlers[static_cast<std::size_t>(category)];
        for (int n = 1; n <= r.items; ++n) {
            auto* button = menu->addChild(engine::MenuItem::create("Dressup_SubButtonBack_Green.png",
                                                                   [this, handler](engine::MenuItem& sender) {
                                                                       (this->*handler)(sender);
                                                                   }),
                                          0);
            button->setScale(0);
            // The tag is the item's number within its category, counted from 1.
            button->setTag(n);
            Item_Buttons[category][n] = button;
            Item_Thumbs[category][n] =
                createSprite(button, fmt::format(fmt::runtime(r.thumbnail), n), thumbnailOffset(category, n));
        }
        // Comes after the loop because it moves buttons through Item_Buttons, which must be filled
        // by then.
        placeItemPage(category);
    }
}

void Dressup_View::placeItemPage(int category) {
    for (const Page& page : pagesOf(category)) {
        for (int k = 0; k < page.count; ++k) {
            const auto index = static_cast<std::size_t>(k);
            // The spacing follows the page's count, not the category: top 10 is second on the page
            // {9, 3}, so it stands at 392, while top 2 on {1, 4} stands at 465.
            const float y = page.count == 4 ? kFourPlaces[index] : kThreePlaces[index];
            Item_Buttons[category][page.first + k]->setPosition(at(kItemX - edgeShift(), y));
        }
    }
}

void Dressup_View::Main_UpDown() {
    if (globals.isAlbumViewOpen) return;
    // The page being left is not remembered, so all the buttons are sent away; those already at
    // scale 0 simply stay there.
    for (int category = 1; category <= kCategories; ++category)
        MainPanel_Items[category]->runAction(hideSpin());
    Main_UpArrow->setOpacity(MainPanel_Page == 1 ? kDimmed : kUsable);
    Main_DownArrow->setOpacity(MainPanel_Page == kCategoryPages ? kDimmed : kUsable);
    // The first category of page p is 3p - 2: page 2 shows 4, 5 and 6.
    for (int k = 0; k < 3; ++k) MainPanel_Items[3 * MainPanel_Page - 2 + k]->runAction(showSpin());
}

// Expects SubPanel_Page to be a valid page of Selected_Category. The dimmed arrows keep it in
// range, and MainPanel_Thumb sets it back to 1.
void Dressup_View::Sub_UpDown() {
    if (globals.isAlbumViewOpen) return;
    for (int n = 1; n <= row(Shown_Category).items; ++n)
        Item_Buttons[Shown_Category][n]->runAction(hideSpin());
    // Shown_Category is the one on screen and must change only after its buttons are sent away;
    // otherwise the old category's items would stay under the new ones.
    Shown_Category = Selected_Category;
    const std::vector<Page> pages = pagesOf(Selected_Category);
    const int last = static_cast<int>(pages.size());
    Sub_UpArrow->setOpacity(SubPanel_Page == 1 ? kDimmed : kUsable);
    Sub_DownArrow->setOpacity(SubPanel_Page == last ? kDimmed : kUsable);
    const Page& page = pages[static_cast<std::size_t>(SubPanel_Page - 1)];
    for (int k = 0; k < page.count; ++k)
        Item_Buttons[Selected_Category][page.first + k]->runAction(showSpin());
}

void Dressup_View::UpDown_main(engine::MenuItem& sender) {
    if (Tap_Lock || globals.isAlbumViewOpen) return;
    // This check is also what bounds the pages: the arrow at either end is dimmed, so the steps
    // below need no limits of their own.
    if (sender.getOpacity() <= kUsableAbove) return;
    Tap_Sound();
    sender.runAction(pressPulse(0.9f, 0.1f));
    switch (sender.getTag()) {
        case kMainDownTag: ++MainPanel_Page; break;
        case kMainUpTag: --MainPanel_Page; break;
        case kSubDownTag: ++SubPanel_Page; break;
        case kSubUpTag: --SubPanel_Page; break;
        default: return;
    }
    const bool mainPanel = sender.getTag() == kMainDownTag || sender.getTag() == kMainUpTag;
    // Turning the category pages leaves Selected_Category alone, so the item column keeps showing
    // the chosen category even when its button is out of sight.
    mainPanel ? Main_UpDown() : Sub_UpDown();
    Tap_Lock = true;
    scheduleOnce(&Dressup_View::Tap_Reset, kArrowLock);
}

void Dressup_View::MainPanel_Thumb(engine::MenuItem& sender) {
    if (Tap_Lock || globals.isAlbumViewOpen) return;
    if (sender.getTag() == Selected_Category) return;
    Tap_Sound();
    Selected_Category = sender.getTag();
    // Page counts differ: coming from page 4 of the dresses, a ten-item category has only three
    // pages to show.
    SubPanel_Page = 1;
    // Selected_Category has already been overwritten, so every picture is stilled rather than just
    // the previous one.
    for (int category = 1; category <= kCategories; ++category) stopWobble(MainPanel_Pictures[category]);
    sender.runAction(pressPulse(0.9f, 0.1f));
    MainPanel_Pictures[Selected_Category]->runAction(thumbWobble());
    Sub_UpDown();
    Tap_Lock = true;
    scheduleOnce(&Dressup_View::Tap_Reset, kCategoryLock);
}

void Dressup_View::stopWobble(engine::Sprite* thumb) {
    thumb->stopAllActions();
    // Stopping in mid-swing would leave the picture tilted, so it is set upright again.
    thumb->setRotation(0);
}

void Dressup_View::Tap_Reset() {
    Tap_Lock = false;
}

}  // namespace game
