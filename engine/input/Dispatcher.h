// Hands touches and keys to the layers of a scene, and remembers which layer claimed which finger.
#pragma once

#include <vector>

#include "engine/scene/Layer.h"

namespace engine {

class Dispatcher {
public:
    // While it is off nothing reaches any layer.
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }

    // `scene` is null while no scene can take input; ends are then kept for later.
    void dispatchTouch(Scene* scene, TouchPhase phase, int finger, Vec2 location);
    void dispatchKey(Scene* scene, Key key);
    // A touch that ended during a lock or under a pushed scene ends, as cancelled, once its layer can hear
    // it. So nothing stays pressed or held.
    void deliverLateEnds(Scene* scene);

private:
    struct Claim {
        Ref<Layer> layer;
        Touch touch;
        bool lifted = false;
    };

    bool canHear(const Scene* scene, const Layer& layer) const;
    void begin(Scene* scene, int finger, Vec2 location);
    void move(Scene* scene, int finger, Vec2 location);
    void lift(Scene* scene, int finger, Vec2 location, bool cancelled);

    bool enabled_ = true;
    std::vector<Claim> claims_;
};

}  // namespace engine
