/*
 * Opens a small offscreen window on the first call, keeps it until the program ends, and answers
 * every call with that first result.
 */
#include "tests/engine/support/GlContext.h"

#include <memory>

#include "engine/platform/Window.h"

namespace engine {

std::string openGlContext() {
    static std::unique_ptr<Window> window;
    static const std::string error = [] {
        std::string reason;
        window = Window::open(
            {.title = "tests", .width = 64, .height = 64, .vsync = false, .offscreen = true}, reason);
        return window ? std::string() : reason;
    }();
    return error;
}

}  // namespace engine
