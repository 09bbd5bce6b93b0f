/*
 * Finds the button under a finger and calls it when the finger lifts. The menu remembers only that
 * it is pressed, not on which item, so a touch may slide from one button to another.
 */
#include "engine/scene/Menu.h"

namespace engine {

bool MenuItem::takesTouchAt(Vec2 location) const {
    const Transform transform = worldTransform();
    return enabled_ && isShown() && transform.invertible() &&
           contentBox().contains(transform.inverse()(location));
}

Menu::Menu() {
    setTouchEnabled(true);
    setSwallowsTouches(true);
}

MenuItem* Menu::itemAt(Vec2 location) const {
    if (!enabled_) return nullptr;
    // Backwards, because later children are drawn on top.
    for (auto child = getChildren().rbegin(); child != getChildren().rend(); ++child) {
        auto* item = dynamic_cast<MenuItem*>(child->get());
        if (item && item->takesTouchAt(location)) return item;
    }
    return nullptr;
}

bool Menu::touchBegan(const Touch& touch) {
    if (pressed_ || !itemAt(touch.location)) return false;
    return pressed_ = true;
}

void Menu::touchEnded(const Touch& touch) {
    // Cleared before the callback, which may take the menu off the stage.
    pressed_ = false;
    MenuItem* item = touch.cancelled ? nullptr : itemAt(touch.location);
    if (item && item->callback_) item->callback_(*item);
}

}  // namespace engine
