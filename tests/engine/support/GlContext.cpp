#include "tests/engine/support/GlContext.h"

#include <SDL.h>

#include <cstdlib>

namespace engine {

std::string openGlContext() {
    static const std::string error = [] {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        if (SDL_Init(SDL_INIT_VIDEO) != 0) return std::string("SDL: ") + SDL_GetError();
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        // Both numbers: SDL's default minor version of 1 fails under some drivers.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        SDL_Window* window = SDL_CreateWindow("tests", 0, 0, 64, 64, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (!window) return std::string("window: ") + SDL_GetError();
        if (!SDL_GL_CreateContext(window)) return std::string("context: ") + SDL_GetError();
        return std::string();
    }();
    return error;
}

}  // namespace engine
