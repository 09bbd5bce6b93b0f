/*
 * Scales a label's font size by the ratio of the allowed width to the measured one.
 */
#include "extensions/LabelFit.h"

#include <algorithm>

#include "engine/scene/Label.h"

namespace game {

void wrapText(engine::Label& label, engine::Size box) {
    const float size = label.getFontSize();
    const float width = label.getContentSize().width;
    if (width <= 0) return;
    // At size 20, a text 300 wide in a box of 200 gives 13.3, cut to 13.
    const int fitted = std::max(1, static_cast<int>(box.width / width * size));
    if (static_cast<float>(fitted) < size) label.setFontSize(static_cast<float>(fitted));
}

}  // namespace game
