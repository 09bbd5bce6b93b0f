// Plays a game without a child: launches it on an offscreen GL context with a clock of exactly 1/60 s a
// frame, feeds it touches and keys where a window would, and reports what it does as events.
//
//     Playtest game;
//     game.tap("Play_Button.png");
//     ASSERT_TRUE(game.waitFor("scene", {{"name", "LevelScreen"}}));
//     EXPECT_THAT(game.scenes(), ElementsAre("SplashActivity", "MainScreen", "LevelScreen"));
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/app/Application.h"
#include "engine/audio/RecordingOutput.h"
#include "engine/render/Image.h"
#include "engine/scene/Node.h"
#include "engine/storage/TempFolder.h"
#include "tools/playtest/RecordingHost.h"
#include "tools/playtest/Script.h"

namespace playtest {

constexpr int kFramesPerSecond = 60;
constexpr double kFrameSeconds = 1.0 / kFramesPerSecond;
// What `shot` writes.
constexpr int kShotWidth = 1280;
constexpr int kShotHeight = 768;
// The store's file in the data folder.
constexpr const char* kStoreFile = "store.sqlite";

// One line of output: {"t": seconds since launch, "event": kind, ...fields}, fields in the order written.
using Event = nlohmann::ordered_json;

class Driver;

struct Options {
    // The baked assets.
    std::filesystem::path assetFolder;
    // The player's saved data. Empty: a fresh folder, deleted with the driver.
    std::filesystem::path dataFolder;
    std::uint32_t seed = 1;
    // The device's language, such as "en" or "pt".
    std::string language = "en";
    // Draws every frame into the window, as a device does. Otherwise scenes are only visited, and pixels
    // are made for render textures and shots alone.
    bool drawEveryFrame = false;
    // Stored values written before the game launches, as a previous run would have left them.
    Event saved = Event::object();
    // Hears the text that `banner` passes, as the game's view-scale callback would.
    std::function<void(std::string_view text)> banner;
    // Receives every event and command answer as one JSON line, flushed after each command.
    std::ostream* transcript = nullptr;
    // Runs before each frame that the game steps.
    std::function<void(Driver&)> beforeFrame;
    // Runs after each frame that the game steps, with the frame drawn if it is drawn.
    std::function<void(Driver&)> afterFrame;
};

// A node of the running scene, as `nodes` reports it.
struct NodeInfo {
    engine::NodeDescription::Kind kind = engine::NodeDescription::Kind::kOther;
    // The picture that it shows now, its skeleton file or its particle file.
    std::string file;
    // The upright box around it in the window's design units, after every transform.
    engine::Rect box;
    // False when it or an ancestor is invisible.
    bool shown = true;
    int opacity = 255;
    // A label's text, and the slots that a skeleton draws.
    std::string text;
    std::vector<std::string> slots;
    // For a closer look. It lives until the scene lets it go; do not keep it across frames.
    const engine::Node* node = nullptr;

    Event toJson() const;
};

class Driver {
public:
    using AppMaker = std::function<std::unique_ptr<engine::Application>()>;

    // Opens the engine's window, files, store, sound and host, then makes the application and launches it.
    // Throws when there is no GL or the application refuses to launch.
    Driver(const AppMaker& makeApp, Options options);
    // Saves the store and closes all that the constructor opened, so that another driver can start afresh in
    // this process.
    ~Driver();
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    // Runs commands as the command line does. A line that cannot be read throws ScriptError, which names
    // it, and what came before it has taken effect.
    void run(std::string_view script);
    void run(std::istream& script);
    // One line. Answers with its `ok` event, or nothing for an empty line or a note.
    std::optional<Event> command(std::string_view line);
    Event execute(const Command& command);

    // Time.
    void wait(double seconds);
    void frames(int count = 1);
    int frame() const { return frame_; }
    // Simulated seconds since launch, whether or not the game is paused.
    double seconds() const { return frame_ * kFrameSeconds; }

    // Fingers, at points in the window's design units, kept inside the window as a window keeps them. Each
    // delivers its event, then runs one frame. After the game turns multi-touch off, a finger that lands
    // while another is down goes unheard until it lifts.
    void down(engine::Vec2 at, int finger = 0) { touch(engine::TouchPhase::kBegan, at, finger); }
    void move(engine::Vec2 at, int finger = 0) { touch(engine::TouchPhase::kMoved, at, finger); }
    void up(engine::Vec2 at, int finger = 0) { touch(engine::TouchPhase::kEnded, at, finger); }
    void cancel(engine::Vec2 at, int finger = 0) { touch(engine::TouchPhase::kCancelled, at, finger); }
    void touch(engine::TouchPhase phase, engine::Vec2 at, int finger = 0);
    // Down and up at one point: two frames.
    void tap(engine::Vec2 at, int finger = 0);
    // Taps the middle of the topmost shown node that shows `file`. Throws when none does.
    void tap(std::string_view file);
    // Down at `from`, one move a frame along the straight line for `seconds`, and up at `to`.
    void drag(engine::Vec2 from, engine::Vec2 to, double seconds = 0.5, int finger = 0);
    // The same from the middle of the topmost shown node that shows `file`. Throws when none does.
    void drag(std::string_view file, engine::Vec2 to, double seconds = 0.5, int finger = 0);
    // Presses and releases the Back key, then runs one frame.
    void back();
    // As the host does when the window leaves the screen and comes back: the store is saved on the way out,
    // and meanwhile frames pass without a step. No frame runs.
    void background();
    void foreground();
    // The view-scale callback. No frame runs.
    void banner(std::string_view text);

    // The store. `value` is a flag, a number or a text; the driver's own writes make no `store` event.
    void set(std::string_view key, const nlohmann::json& value);
    Event keys() const;

    // The running scene's nodes in drawing order, hidden ones too; the scene itself is not listed.
    std::vector<NodeInfo> nodes() const;
    // The topmost shown node that shows `file`.
    std::optional<NodeInfo> find(std::string_view file) const;
    // The running scene's name, as `scene` events give it; empty before the first scene.
    std::string sceneName() const;
    // The frame at the size that `shot` writes.
    engine::Image shot() const;
    // Writes it as a PNG. Throws when it cannot.
    void shot(const std::string& file) const;

    // Every event so far, but the answers to commands.
    const std::vector<Event>& events() const { return events_; }
    // Those of one kind ("scene", "effect", ...), from the index `since` of events() on.
    std::vector<Event> events(std::string_view kind, std::size_t since = 0) const;
    // The names of the scenes that have started, in order.
    std::vector<std::string> scenes() const;
    // Reads on through the events, from just after the last one that it matched, for one of that kind with
    // all of `fields`; runs frames until one arrives, for at most `seconds`. So a wait after a tap finds what
    // the tap did at once, and a series of waits follows the game's story in order.
    std::optional<Event> waitFor(std::string_view kind,
                                 const nlohmann::json& fields = nlohmann::json::object(),
                                 double seconds = 10);
    // Runs frames until the condition holds, for at most `seconds`. True if it does.
    bool waitUntil(const std::function<bool()>& condition, double seconds = 10);
    // Runs frames until a shown node shows `file`, for at most `seconds`, and answers with the topmost.
    std::optional<NodeInfo> waitForNode(std::string_view file, double seconds = 10);

    // The looping effects that play now, neither stopped nor paused, oldest first.
    std::vector<std::string> loopingEffects() const;

    engine::Application& application() { return *app_; }

private:
    // Adds the event and answers with it. An `ok` event goes to the transcript only.
    Event emit(std::string_view kind, Event fields = Event::object());
    void flush();
    void closeEngine();
    engine::Vec2 middleOf(std::string_view file) const;
    // Paths in the data folder become relative to it, so that runs in different folders compare.
    Event inData(Event value) const;

    Options options_;
    std::optional<engine::TempFolder> temporaryData_;
    std::unique_ptr<engine::Application> app_;
    RecordingHost host_;
    // Owned by the engine's audio while the driver runs.
    engine::RecordingOutput* sounds_ = nullptr;
    std::vector<Event> events_;
    // The fingers that are down, and those of them that the game does not hear.
    std::set<int> fingersDown_;
    std::set<int> unheard_;
    bool multiTouch_ = true;
    bool background_ = false;
    // Where waitFor reads on from.
    std::size_t waited_ = 0;
    int frame_ = 0;
    bool ownWrite_ = false;
};

// What the command line does with a script: answers 0 at its end, and 2 at a line that it cannot read, after
// writing why on `errors`.
int play(Driver& driver, std::istream& script, std::ostream& errors);

}  // namespace playtest
