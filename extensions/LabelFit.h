// Shrinks a label's font until its text fits a width: for translated captions, which run longer than English.
#pragma once

#include "engine/core/Geometry.h"

namespace engine {
class Label;
}

namespace game {

// Only the box's width counts. A label only ever shrinks, to whole font sizes and never below 1; one without
// text is left alone.
void wrapText(engine::Label& label, engine::Size box);

}  // namespace game
