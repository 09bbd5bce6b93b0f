/*
 * Routes touches and keys to a scene's layers, topmost first. A layer that accepts a touch in
 * begin() gets a claim, and the finger's later moves and its end go to the claims without a new
 * search. An end that its layer cannot hear waits in claims_ until deliverLateEnds() can hand it
 * over, which dispatchTouch() tries before it handles a new event.
 */
#include "engine/input/Dispatcher.h"

#include <algorithm>

namespace engine {
namespace {

std::vector<Layer*> layersFromTop(Scene* scene) {
    std::vector<Layer*> layers;
    if (!scene) return layers;
    for (Node* node : scene->inDrawingOrder()) {
        if (auto* layer = dynamic_cast<Layer*>(node)) layers.push_back(layer);
    }
    // What is drawn last lies on top, so it is asked first.
    std::ranges::reverse(layers);
    return layers;
}

void moveTouch(Touch& touch, Vec2 location) {
    touch.previousLocation = std::exchange(touch.location, location);
}

}  // namespace

bool Dispatcher::canHear(const Scene* scene, const Layer& layer) const {
    return enabled_ && scene && !scene->holdsInput() && layer.stage() == Node::Stage::kOn &&
           !layer.isRetired();
}

void Dispatcher::dispatchTouch(Scene* scene, TouchPhase phase, int finger, Vec2 location) {
    deliverLateEnds(scene);
    switch (phase) {
        case TouchPhase::kBegan: return begin(scene, finger, location);
        case TouchPhase::kMoved: return move(scene, finger, location);
        case TouchPhase::kEnded: return lift(scene, finger, location, false);
        case TouchPhase::kCancelled: return lift(scene, finger, location, true);
    }
}

void Dispatcher::begin(Scene* scene, int finger, Vec2 location) {
    // The host never reported the end of this finger's last touch.
    for (Claim& claim : claims_) {
        if (claim.touch.finger == finger) claim.lifted = claim.touch.cancelled = true;
    }
    deliverLateEnds(scene);

    const Touch touch{finger, location, location};
    for (Layer* layer : layersFromTop(scene)) {
        // canHear() is asked anew for each layer, since an earlier touchBegan() may have changed
        // the answer.
        if (!layer->touchEnabled_ || !canHear(scene, *layer) || !layer->touchBegan(touch)) continue;
        claims_.push_back({layer, touch});
        if (layer->swallowsTouches_) return;
    }
}

void Dispatcher::move(Scene* scene, int finger, Vec2 location) {
    for (Claim& claim : claims_) {
        if (claim.touch.finger != finger || claim.lifted || !canHear(scene, *claim.layer)) continue;
        // The location is kept up even while the layer's touches are off, so that a later move has
        // the right previousLocation.
        moveTouch(claim.touch, location);
        if (claim.layer->touchEnabled_) claim.layer->touchMoved(claim.touch);
    }
}

void Dispatcher::lift(Scene* scene, int finger, Vec2 location, bool cancelled) {
    for (Claim& claim : claims_) {
        if (claim.touch.finger != finger || claim.lifted) continue;
        claim.lifted = true;
        claim.touch.cancelled = cancelled;
        if (canHear(scene, *claim.layer)) moveTouch(claim.touch, location);
    }
    deliverLateEnds(scene);
}

void Dispatcher::deliverLateEnds(Scene* scene) {
    for (std::size_t i = 0; i < claims_.size();) {
        Claim& claim = claims_[i];
        const bool ends = claim.lifted && canHear(scene, *claim.layer);
        // A claim whose layer is off the stage does not wait: it is dropped without a callback.
        if (!ends && claim.layer->stage() != Node::Stage::kOff) {
            // An end that has to wait turns into a cancel, as it will come too late for a tap.
            claim.touch.cancelled |= claim.lifted;
            ++i;
            continue;
        }
        // The claim leaves the list before the callback runs, in case that leads back here and
        // changes claims_. The index stays put, because the next claim has moved into its place.
        const Claim over = std::move(claim);
        claims_.erase(claims_.begin() + static_cast<std::ptrdiff_t>(i));
        if (ends && over.layer->touchEnabled_) over.layer->touchEnded(over.touch);
    }
}

void Dispatcher::dispatchKey(Scene* scene, Key key) {
    for (Layer* layer : layersFromTop(scene)) {
        if (layer->keysEnabled_ && canHear(scene, *layer)) layer->onKeyReleased(key);
    }
}

}  // namespace engine
