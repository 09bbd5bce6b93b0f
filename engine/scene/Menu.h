// Picture buttons. An item acts when a touch that began on the menu lifts on it.
#pragma once

#include <functional>

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

namespace engine {

// A hidden or disabled item, or one at scale 0, takes no touch.
class MenuItem : public Sprite {
public:
    using Callback = std::function<void(MenuItem& pressed)>;

    MenuItem(const std::string& file, Callback callback) : Sprite(file), callback_(std::move(callback)) {}

    static MenuItem* create(const std::string& file, Callback callback) {
        return make<MenuItem>(file, std::move(callback));
    }

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }

    NodeDescription describe() const override {
        NodeDescription description = Sprite::describe();
        description.kind = NodeDescription::Kind::kMenuItem;
        return description;
    }

private:
    friend class Menu;

    bool takesTouchAt(Vec2 location) const;

    Callback callback_;
    bool enabled_ = true;
};

// Stands at (0, 0); add the items as its children. It follows one finger at a time, and keeps that touch from
// the layers beneath.
class Menu : public Layer {
public:
    Menu();

    static Menu* create() { return make<Menu>(); }

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }

private:
    bool touchBegan(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    // A menu that leaves the stage hears no end of the touch that it follows, and must not wait for one.
    void onExit() override { pressed_ = false; }
    MenuItem* itemAt(Vec2 location) const;

    bool enabled_ = true;
    bool pressed_ = false;
};

}  // namespace engine
