// Window-sized nodes that scale about their centre: the layer, which can take input, and the scene.
#pragma once

#include <string>

#include "engine/input/Touch.h"
#include "engine/scene/Node.h"

namespace engine {

class Layer : public Node {
public:
    Layer() {
        setContentSize(kWindowSize);
        setAnchorPoint({0.5f, 0.5f});
        placeByCorner();
    }

    // Layers hear input from the topmost down, visible or not.
    void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }
    void setKeysEnabled(bool enabled) { keysEnabled_ = enabled; }
    // Keeps the touches that it claims from the layers beneath.
    void setSwallowsTouches(bool swallows) { swallowsTouches_ = swallows; }

protected:
    // True claims the touch: the layer then hears its moves and, exactly once, its end.
    virtual bool touchBegan(const Touch&) { return false; }
    virtual void touchMoved(const Touch&) {}
    virtual void touchEnded(const Touch&) {}
    virtual void onKeyReleased(Key) {}

private:
    friend class Dispatcher;

    bool touchEnabled_ = false;
    bool keysEnabled_ = false;
    bool swallowsTouches_ = false;
};

// The root of one screen.
class Scene : public Layer {
public:
    explicit Scene(std::string name = {}) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }

    // From now until the scene goes, nothing reaches its layers, whoever switches the dispatcher on; a scene
    // pushed over it still hears its own input.
    void holdInput() { holdsInput_ = true; }
    bool holdsInput() const { return holdsInput_; }

private:
    std::string name_;
    bool holdsInput_ = false;
};

}  // namespace engine
