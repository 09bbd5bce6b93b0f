// The window, its GL context and its events, through SDL2.
#include <SDL.h>

#include <cstdlib>
#include <fstream>
#include <limits>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/platform/Environment.h"
#include "engine/platform/Pointers.h"
#include "engine/platform/Window.h"

namespace engine {
namespace {

// The mouse is one more pointer, on no touch device of SDL's.
constexpr TouchQueue::Pointer kMouse{std::numeric_limits<std::int64_t>::min(), 0};
// Smaller, and the game's pictures are no longer worth looking at.
constexpr int kMinimumWidth = 320;
constexpr int kMinimumHeight = 192;

// Copied at once, because later SDL calls may overwrite the buffer that SDL_GetError returns.
std::string sdlError() {
    const std::string error = SDL_GetError();
    return error.empty() ? "no reason given" : error;
}

// Owns the window and its context, and one count of SDL's video subsystem, which Window::open
// took. Touches pass through the queue, while other events go straight to the sink.
class SdlWindow final : public Window {
public:
    SdlWindow(SDL_Window* window, SDL_GLContext context) : window_(window), context_(context) {}
    ~SdlWindow() override {
        // The context goes before the window that it draws in, and the video subsystem last, since
        // both belong to it.
        SDL_GL_DeleteContext(context_);
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    int pixelWidth() const override { return drawableSize().first; }
    int pixelHeight() const override { return drawableSize().second; }

    // Touches wait until SDL's queue is empty, so that all of a finger's moves in one poll can
    // merge. A key or resize event from the same poll therefore reaches the sink before them,
    // unless a change of focus or visibility delivers the touches early.
    void poll(const std::function<void(const WindowEvent&)>& sink) override {
        SDL_Event event;
        while (SDL_PollEvent(&event)) translate(event, sink);
        deliverTouches(sink);
    }

    void present() override { SDL_GL_SwapWindow(window_); }
    // With no event to fill, SDL leaves what arrived in its queue, and the next poll still finds
    // it.
    void waitForEvent(int milliseconds) override { SDL_WaitEventTimeout(nullptr, milliseconds); }
    void setMultiTouch(bool enabled) override { touches_.setMultiTouch(enabled); }

    std::string preferredLanguage() const override {
        SDL_Locale* locales = SDL_GetPreferredLocales();
        std::string tag;
        // SDL ends the list with an entry that has no language. The first locale that gives a tag
        // wins: "C" followed by "pt" and "BR" gives "pt-BR".
        for (const SDL_Locale* locale = locales; locale && locale->language && tag.empty(); ++locale) {
            tag = languageTag(locale->language, locale->country ? locale->country : "");
        }
        // The list is a single allocation, strings included, and freeing null is harmless when SDL
        // had no list to give.
        SDL_free(locales);
        return tag.empty() ? "en" : tag;
    }

private:
    // In pixels, asked afresh each time, so the size is right as soon as a resize is reported.
    std::pair<int, int> drawableSize() const {
        int width = 0;
        int height = 0;
        SDL_GL_GetDrawableSize(window_, &width, &height);
        return {width, height};
    }

    // Mouse positions are in the window's own units, which on a dense screen are not its pixels.
    Vec2 fromWindow(int x, int y) const {
        // The point and the size must share a unit. On a screen of double density, x = 512 in a
        // window 1024 units wide is its middle, though the drawable is 2048 pixels wide.
        int width = 0;
        int height = 0;
        SDL_GetWindowSize(window_, &width, &height);
        return toDesignUnits({static_cast<float>(x), static_cast<float>(y)},
                             {static_cast<float>(width), static_cast<float>(height)});
    }

    // Fingers are reported in fractions of the window.
    static Vec2 fromFinger(const SDL_TouchFingerEvent& finger) {
        // A window of size 1 x 1 lets the fractions through unchanged, so only the flip of y and
        // the scaling remain: (0.25, 0.25) gives (256, 576).
        return toDesignUnits({finger.x, finger.y}, {1, 1});
    }
    // Both numbers are needed, as two touch devices may use the same finger id.
    static TouchQueue::Pointer pointerOf(const SDL_TouchFingerEvent& finger) {
        return {finger.touchId, finger.fingerId};
    }

    void deliverTouches(const std::function<void(const WindowEvent&)>& sink) {
        touches_.drain([&](const TouchQueue::Event& touch) {
            sink({.kind = WindowEvent::Kind::kTouch,
                  .phase = touch.phase,
                  .finger = touch.finger,
                  .location = touch.location});
        });
    }

    // Whatever is held is let go before the game hears that it has lost the screen.
    void loseFingers(const std::function<void(const WindowEvent&)>& sink) {
        // The cancellations queue behind the touches already waiting, so the sink sees each
        // touch's earlier events before its end.
        touches_.cancelAll();
        deliverTouches(sink);
    }

    void translate(const SDL_Event& event, const std::function<void(const WindowEvent&)>& sink) {
        using Kind = WindowEvent::Kind;
        switch (event.type) {
            case SDL_QUIT:
            case SDL_APP_TERMINATING: return sink({.kind = Kind::kQuit});
            // Taken on release, because a key held down repeats its press event but is released
            // once.
            case SDL_KEYUP:
                if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK) {
                    sink({.kind = Kind::kBackKey});
                }
                return;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                // A touch screen's fingers come as finger events too; their copies as mouse clicks are
                // dropped.
                if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return;
                const Vec2 location = fromWindow(event.button.x, event.button.y);
                // A release whose press was never taken is ignored by the queue, so the two need
                // no matching here.
                event.type == SDL_MOUSEBUTTONDOWN ? touches_.press(kMouse, location)
                                                  : touches_.release(kMouse, location);
                return;
            }
            case SDL_MOUSEMOTION:
                if (event.motion.which == SDL_TOUCH_MOUSEID) return;
                // Movement with no button held also comes here; the queue drops it, as the mouse
                // is then not down.
                return touches_.move(kMouse, fromWindow(event.motion.x, event.motion.y));
            case SDL_FINGERDOWN: return touches_.press(pointerOf(event.tfinger), fromFinger(event.tfinger));
            case SDL_FINGERMOTION: return touches_.move(pointerOf(event.tfinger), fromFinger(event.tfinger));
            case SDL_FINGERUP: return touches_.release(pointerOf(event.tfinger), fromFinger(event.tfinger));
            case SDL_WINDOWEVENT: return translate(event.window, sink);
            default: return;
        }
    }

    void translate(const SDL_WindowEvent& event, const std::function<void(const WindowEvent&)>& sink) {
        using Kind = WindowEvent::Kind;
        switch (event.event) {
            case SDL_WINDOWEVENT_SIZE_CHANGED: return sink({.kind = Kind::kResized});
            // Losing the focus cancels touches but sends no background event, since the window may
            // still be in view.
            case SDL_WINDOWEVENT_FOCUS_LOST: return loseFingers(sink);
            case SDL_WINDOWEVENT_MINIMIZED:
            case SDL_WINDOWEVENT_HIDDEN:
                // Minimising can bring both events. The first sets the flag and reports; the
                // second finds it set and does nothing.
                if (std::exchange(hidden_, true)) return;
                loseFingers(sink);
                return sink({.kind = Kind::kBackground});
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_SHOWN:
            case SDL_WINDOWEVENT_EXPOSED:
            case SDL_WINDOWEVENT_MAXIMIZED:
                // An exposed event also comes for a plain repaint, so only one that follows hiding
                // counts as a return.
                if (!std::exchange(hidden_, false)) return;
                // Touches that came in while hidden are delivered before the foreground event, in
                // the order that they happened.
                deliverTouches(sink);
                return sink({.kind = Kind::kForeground});
            default: return;
        }
    }

    SDL_Window* window_;
    SDL_GLContext context_;
    TouchQueue touches_;
    // Starts false, so the shown event of a newly opened window is not reported as a return to the
    // foreground.
    bool hidden_ = false;
};

// Must run before SDL_CreateWindow, which picks the window's pixel format from these values. The
// reset clears whatever an earlier attempt left.
void setContextAttributes(const WindowOptions& options) {
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    // SDL would ask for ES 2.1 by default, which X11's GL refuses.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, options.depthBits);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, options.stencilBits);
}

}  // namespace

std::unique_ptr<Window> Window::open(const WindowOptions& options, std::string& error) {
    // The environment's choice of driver stands unless the window is to be offscreen.
    if (options.offscreen) {
        // Override priority is needed to win over an SDL_VIDEODRIVER set in the environment; a
        // hint of normal priority would lose to it.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    } else {
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    }
    // An environment variable can still outrank this hint, which is why the event code also
    // filters on SDL_TOUCH_MOUSEID.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // Dragging out of the window keeps the touch, which then ends where the button is let go.
    SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "1");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = fmt::format("Quillora found no display to open its window on ({}).", sdlError());
        return nullptr;
    }
    // SDL falls back on a driver that shows nothing; a window that nobody can see is taken only when asked
    // for.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const char* chosen = std::getenv("SDL_VIDEODRIVER");
    // With SDL_VIDEODRIVER=dummy the dummy driver is accepted, as it was asked for by name; with
    // the variable unset, the same driver is refused.
    if ((driver == "offscreen" || driver == "dummy") && !options.offscreen && !(chosen && driver == chosen)) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        error = "Quillora found no display to open its window on (set DISPLAY or WAYLAND_DISPLAY).";
        return nullptr;
    }
    // The message is built before the subsystem is shut down, while SDL's error is still there to
    // read. Any window must already be destroyed by the caller.
    const auto fail = [&](std::string_view what) {
        error = fmt::format("Quillora could not {} with OpenGL ES 2.0 ({}).", what, sdlError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    };

    setContextAttributes(options);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, options.width, options.height, flags);
    if (!window) return fail("open a window");
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context && (options.depthBits || options.stencilBits)) {
        // Depth and stencil are wishes; the renderer draws without them.
        SDL_DestroyWindow(window);
        setContextAttributes({});
        // The pixel format is fixed when a window is made, so new attributes need a new window and
        // not just another try at the context.
        window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  options.width, options.height, flags);
        context = window ? SDL_GL_CreateContext(window) : nullptr;
    }
    // Covers both ways to get here: a window without a context, and a second window that could not
    // be made.
    if (!context) {
        if (window) SDL_DestroyWindow(window);
        return fail("draw in a window");
    }
    // The swap interval applies to the current context, so this comes first.
    SDL_GL_MakeCurrent(window, context);
    // A refusal is only logged, and only when waiting was wanted; the window works without it.
    if (SDL_GL_SetSwapInterval(options.vsync ? 1 : 0) != 0 && options.vsync) {
        logDebug("The display cannot wait for its refresh: {}", sdlError());
    }
    SDL_SetWindowMinimumSize(window, kMinimumWidth, kMinimumHeight);
    // From here the object owns both handles, and its destructor does the cleaning up that `fail`
    // did until now.
    return std::make_unique<SdlWindow>(window, context);
}

// SDL creates the folder if need be and ends the path with a separator, so a file name can be
// appended directly. The result is empty on failure.
std::string userDataFolder() {
    // No organisation: the folder is the game's own, under the user's data folder.
    char* path = SDL_GetPrefPath("", "Quillora");
    if (!path) {
        logWarning("There is no folder to save in: {}", sdlError());
        return {};
    }
    std::string folder = path;
    // SDL allocated the path, so SDL frees it, once the string holds a copy.
    SDL_free(path);
    return folder;
}

std::string userPicturesFolder() {
    const char* home = std::getenv("HOME");
    const std::string homeFolder = home ? home : "";
    const char* config = std::getenv("XDG_CONFIG_HOME");
    // A variable that is set but empty counts as unset: with HOME=/home/user the folder is then
    // /home/user/.config.
    const std::string configFolder = config && *config ? std::string(config) : homeFolder + "/.config";
    std::ostringstream dirs;
    // A file that cannot be opened leaves the text empty, and picturesFolderFrom then falls back
    // on Pictures in the home folder.
    if (std::ifstream file(configFolder + "/user-dirs.dirs"); file) dirs << file.rdbuf();
    return picturesFolderFrom(dirs.str(), homeFolder);
}

}  // namespace engine
