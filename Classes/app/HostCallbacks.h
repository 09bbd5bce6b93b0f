// What the host tells the game. Every host calls these on the frame thread, between frames.
#pragma once

#include <string_view>

namespace game {

// The banner leaves the game `text` + 1 percent of the window's height; `text` is a decimal integer from 0
// to 99. Anything else is logged and changes nothing.
void ScaleMyView(std::string_view text);
// An advertisement video has become available, or has been shown.
void isAdColonyAdAvailable();
void AdColonyVideoShown();
// The share sheet has closed.
void saveShareCallback();

}  // namespace game
