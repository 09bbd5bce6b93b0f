// What a window manager sends when the user closes a window, for tests that close a real one.
#pragma once

#include <string>

namespace desktop {

// Sends the window the request to delete itself, on the X display of that name. False when the display
// cannot be reached or the request not sent.
bool sendCloseRequest(const std::string& display, unsigned long window);

}  // namespace desktop
