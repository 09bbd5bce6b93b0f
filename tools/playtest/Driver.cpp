/*
 * Launches an application on an offscreen window, moves its clock frame by frame and turns what
 * the engine and host report into JSON events. Script lines pass through run, command and execute,
 * and end in the same methods that C++ callers use. Touches and waits lead to frames, which steps
 * the director; the callbacks that the constructor installs then pass through emit into events_
 * and the transcript. The wait methods read those events or the node list between frames. Files,
 * store, audio and director belong to the whole process, so one driver must close them before the
 * next opens them.
 */
#include "tools/playtest/Driver.h"

#include <cxxabi.h>
#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <istream>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <typeinfo>

#include "engine/audio/Audio.h"
#include "engine/audio/RecordingOutput.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/Window.h"
#include "engine/scene/Director.h"
#include "engine/storage/Files.h"
#include "engine/storage/Store.h"

namespace playtest {
namespace {

using Kind = engine::NodeDescription::Kind;

// One window for the process: drivers come and go, the GL context stays.
engine::Window& window() {
    // The lambda runs on the first call only. If it throws, the static stays unset and the next
    // call tries again.
    static const std::unique_ptr<engine::Window> window = [] {
        std::string error;
        auto opened = engine::Window::open(
            {.title = "Quillora playtest", .resizable = false, .vsync = false, .offscreen = true}, error);
        if (!opened) throw std::runtime_error(error);
        return opened;
    }();
    return *window;
}

// Floats as they were written: 0.9f is 0.9, not 0.8999999761581421.
double shortest(float value) {
    // fmt writes the fewest digits that read back as the same float; parsing them as a double lets
    // JSON print them just as short.
    return std::strtod(fmt::format("{}", value).c_str(), nullptr);
}

// Boxes to a hundredth of a unit, which is finer than any pixel and hides the float noise of transforms.
double rounded(float value) {
    // 12.3456 becomes 1234.56, then 1235, then 12.35. The multiplication is done in double, so it
    // adds no float error of its own.
    return std::round(value * 100.0) / 100.0;
}

Event storedValue(const engine::Store::Value& value) {
    return std::visit(
        [](const auto& held) -> Event {
            // Only floats need the detour through text; the other held types go into JSON
            // unchanged.
            if constexpr (std::is_same_v<std::decay_t<decltype(held)>, float>) {
                return shortest(held);
            } else {
                return held;
            }
        },
        value);
}

std::string_view kindName(Kind kind) {
    switch (kind) {
        case Kind::kSprite: return "sprite";
        case Kind::kMenuItem: return "menu-item";
        case Kind::kSkeleton: return "skeleton";
        case Kind::kLabel: return "label";
        case Kind::kParticles: return "particles";
        case Kind::kOther: break;
    }
    return "other";
}

// The class's own name, without its namespaces.
std::string className(const std::type_info& type) {
    int status = 0;
    // The result is allocated with malloc, hence the free below once the name is copied. On
    // failure it is null, which free accepts, and the raw type name is used.
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 ? demangled : type.name();
    std::free(demangled);
    // In "game::MainScreen" the last "::" is at 4, so six characters go and "MainScreen" remains.
    if (const auto colons = name.rfind("::"); colons != std::string::npos) name.erase(0, colons + 2);
    return name;
}

// A scene made by the game is named after its layer's class. One without a name is known by its first layer.
std::string sceneName(const engine::Scene& scene) {
    if (!scene.name().empty()) return scene.name();
    for (const engine::Node* child : scene.getChildren()) {
        // typeid of the dereferenced pointer gives the class of the object itself, not Node.
        if (dynamic_cast<const engine::Layer*>(child)) return className(typeid(*child));
    }
    return className(typeid(scene));
}

// True when the event has each of the given fields with an equal value. Its further fields are
// ignored, so empty `fields` match any event. The key is checked first because reading a missing
// key of a const JSON object is undefined.
bool hasFields(const Event& event, const nlohmann::json& fields) {
    for (const auto& [key, value] : fields.items()) {
        if (!event.contains(key) || event[key] != value) return false;
    }
    return true;
}

// Runs in the initializer list, before the host is given the language. In "pt-BR" the separator is
// at 2 and "pt" stays; without one, the min turns npos into the size, since erase throws for a
// position past the end. An empty data folder stays empty, which tells the constructor to make a
// temporary one.
Options prepared(Options options) {
    // The device knows the language part alone: "pt" of "pt-BR".
    options.language.erase(std::min(options.language.find_first_of("-_"), options.language.size()));
    // The game tells a writable file from an asset by its absolute path.
    if (!options.dataFolder.empty()) options.dataFolder = std::filesystem::absolute(options.dataFolder);
    options.assetFolder = std::filesystem::absolute(options.assetFolder);
    return options;
}

}  // namespace

Event NodeInfo::toJson() const {
    Event out{{"kind", kindName(kind)},
              {"file", file},
              {"box", {rounded(box.x), rounded(box.y), rounded(box.width), rounded(box.height)}},
              {"shown", shown},
              {"opacity", opacity}};
    // Text and slots appear only for the kinds that have them, even when empty.
    if (kind == Kind::kLabel) out["text"] = text;
    if (kind == Kind::kSkeleton) out["slots"] = slots;
    return out;
}

// The observers are set before makeApp runs, so what the game does during its launch is already
// recorded. options_ is declared ahead of host_ and is therefore ready when the host reads the
// language from it.
Driver::Driver(const AppMaker& makeApp, Options options)
    : options_(prepared(std::move(options))), host_(options_.language, [this](Event fields) {
          // The view of a device does this much of what it is asked: it lets one finger through, or many.
          if (fields["method"] == "multitouchon") multiTouch_ = true;
          if (fields["method"] == "multitouchoff") multiTouch_ = false;
          if (fields.contains("arg")) fields["arg"] = inData(std::move(fields["arg"]));
          emit("host", std::move(fields));
      }) {
    // The window comes first, as the device below takes its pixel size from it.
    engine::Window& screen = window();
    // The temporary path is written back into the options because the store, the files and inData
    // all read it from there.
    if (options_.dataFolder.empty()) options_.dataFolder = temporaryData_.emplace().path();

    engine::device() = {.languageCode = options_.language,
                        .pixelWidth = screen.pixelWidth(),
                        .pixelHeight = screen.pixelHeight()};
    engine::seedRandom(options_.seed);
    engine::setMissingObserver([this](std::string_view name) {
        emit("missing", {{"name", inData(std::string(name))}});
    });
    engine::files().open(options_.assetFolder, options_.dataFolder);
    engine::store().open((options_.dataFolder / kStoreFile).string());
    engine::store().setObserver([this](std::string_view key, const engine::Store::Value& value) {
        if (!ownWrite_) emit("store", {{"key", key}, {"value", inData(storedValue(value))}});
    });
    auto sounds =
        std::make_unique<engine::RecordingOutput>([this](const engine::RecordingOutput::Sound& sound) {
            emit(sound.isMusic ? "music" : "effect", {{"file", sound.file}, {"loop", sound.loop}});
        });
    // Taken before the move, which leaves `sounds` null.
    sounds_ = sounds.get();
    engine::audio().open(std::move(sounds));
    game::setHost(&host_);
    engine::director().setSceneObserver([this](engine::Scene& scene) {
        emit("scene", {{"name", playtest::sceneName(scene)}});
    });

    try {
        // Saved values go in before the application exists, so it finds them at launch. A value of
        // a kind that cannot be stored throws here, inside the try, and the engine is closed
        // again.
        for (const auto& [key, value] : options_.saved.items()) set(key, value);
        app_ = makeApp();
        if (!app_->applicationDidFinishLaunching()) throw std::runtime_error("the game did not launch");
    } catch (...) {
        // No destructor runs for a driver that was never made, and the engine must not call back into it.
        closeEngine();
        throw;
    }
    // Puts the events of the launch into the transcript before the first command.
    flush();
}

Driver::~Driver() {
    closeEngine();
}

// Also runs after a failed launch, when app_ may be null. The application is destroyed while
// store, audio and host are still there for its destructor. Closing the audio ends the life of the
// output that sounds_ points to, so the pointer is cleared with it.
void Driver::closeEngine() {
    engine::director().shutDown();
    // As a window that is closed does.
    engine::store().flush();
    app_.reset();
    engine::audio().close();
    sounds_ = nullptr;
    engine::store().setObserver({});
    engine::store().close();
    engine::setMissingObserver({});
    game::setHost(nullptr);
    engine::device() = {};
}

void Driver::run(std::string_view script) {
    std::istringstream lines{std::string(script)};
    run(lines);
}

void Driver::run(std::istream& script) {
    std::string line;
    // Empty lines and notes count too, so the number in an error is the line's place in the
    // script.
    for (int number = 1; std::getline(script, line); ++number) {
        try {
            command(line);
        } catch (const ScriptError& error) {
            // Only a ScriptError gets the line number; other exceptions, such as a shot that
            // cannot be written, pass through as they are.
            throw ScriptError(fmt::format("line {}: {}", number, error.what()));
        }
    }
}

std::optional<Event> Driver::command(std::string_view line) {
    const std::optional<Command> parsed = parseCommand(line);
    if (!parsed) return std::nullopt;
    return execute(*parsed);
}

// Carries out the order first and emits `ok` after it, so the events that it causes stand before
// the answer and the answer's time includes its frames. An order that throws gets no `ok`.
Event Driver::execute(const Command& command) {
    Event answer = Event::object();
    const auto run = [&](const auto& order) {
        using Order = std::decay_t<decltype(order)>;
        if constexpr (std::is_same_v<Order, Wait>) frames(order.frames);
        if constexpr (std::is_same_v<Order, TouchCommand>) touch(order.phase, order.location, order.finger);
        if constexpr (std::is_same_v<Order, Back>) back();
        if constexpr (std::is_same_v<Order, Background>) background();
        if constexpr (std::is_same_v<Order, Foreground>) foreground();
        if constexpr (std::is_same_v<Order, Banner>) banner(order.text);
        if constexpr (std::is_same_v<Order, Set>) set(order.key, order.value);
        if constexpr (std::is_same_v<Order, Keys>) answer["keys"] = keys();
        if constexpr (std::is_same_v<Order, Nodes>) {
            // Set before the loop, so that a scene without nodes answers with an empty list and
            // not with a missing field.
            answer["nodes"] = Event::array();
            for (const NodeInfo& node : nodes()) answer["nodes"].push_back(node.toJson());
        }
        if constexpr (std::is_same_v<Order, Shot>) {
            shot(order.file);
            answer["file"] = order.file;
        }
    };
    std::visit(run, command);
    Event ok = emit("ok", std::move(answer));
    flush();
    return ok;
}

void Driver::wait(double seconds) {
    // Rounds to the nearest frame: 0.5 s is 30 frames, 0.01 s is 1, and 0.005 s is none.
    frames(static_cast<int>(std::lround(seconds * kFramesPerSecond)));
}

void Driver::frames(int count) {
    for (int i = 0; i < count; ++i) {
        // Counted before the step, so what happens in the first frame is stamped 0.017 and not 0.
        ++frame_;
        // A host neither steps nor draws a window that is off the screen; the time passes all the same.
        if (background_) continue;
        if (options_.beforeFrame) options_.beforeFrame(*this);
        engine::director().step(kFrameSeconds);
        if (options_.drawEveryFrame) {
            engine::director().draw(window().pixelWidth(), window().pixelHeight());
            window().present();
        } else {
            engine::director().visit();
        }
        engine::director().settlePictures();
        if (options_.afterFrame) options_.afterFrame(*this);
    }
}

void Driver::touch(engine::TouchPhase phase, engine::Vec2 at, int finger) {
    using enum engine::TouchPhase;
    // Without multi-touch, a finger that lands while another is down goes unheard until it lifts.
    if (phase == kBegan && !multiTouch_ && !fingersDown_.empty() && !fingersDown_.contains(finger)) {
        unheard_.insert(finger);
    }
    // Read before the finger is forgotten below, so the lift of an unheard finger is withheld like
    // its moves. With multi-touch off, finger 1 landing while 0 is down stays unheard even after 0
    // lifts.
    const bool heard = !unheard_.contains(finger);
    if (phase == kBegan) fingersDown_.insert(finger);
    if (phase == kEnded || phase == kCancelled) {
        fingersDown_.erase(finger);
        unheard_.erase(finger);
    }
    // A finger is never off the screen: a window keeps what it reports inside.
    const engine::Vec2 inside{std::clamp(at.x, 0.0f, engine::kWindowSize.width),
                              std::clamp(at.y, 0.0f, engine::kWindowSize.height)};
    if (heard) engine::director().touch(phase, finger, inside);
    // The frame runs even when the touch was not delivered, so timing does not depend on
    // multi-touch.
    frames();
}

void Driver::tap(engine::Vec2 at, int finger) {
    down(at, finger);
    up(at, finger);
}

engine::Vec2 Driver::middleOf(std::string_view file) const {
    const std::optional<NodeInfo> found = find(file);
    if (!found) throw std::runtime_error(fmt::format("no shown node shows \"{}\" in {}", file, sceneName()));
    return found->box.centre();
}

void Driver::tap(std::string_view file) {
    tap(middleOf(file));
}

void Driver::drag(std::string_view file, engine::Vec2 to, double seconds, int finger) {
    drag(middleOf(file), to, seconds, finger);
}

void Driver::drag(engine::Vec2 from, engine::Vec2 to, double seconds, int finger) {
    // Half a second gives 30 moves, 32 frames with down and up. The minimum of one makes a drag of
    // zero seconds still move to its end before the lift, and keeps the division below from
    // dividing by zero.
    const int steps = std::max(1, static_cast<int>(std::lround(seconds * kFramesPerSecond)));
    down(from, finger);
    for (int step = 1; step <= steps; ++step)
        move(engine::mix(from, to, static_cast<float>(step) / steps), finger);
    up(to, finger);
}

void Driver::back() {
    engine::director().releaseKey(engine::Key::kBack);
    frames();
}

void Driver::background() {
    background_ = true;
    // Called before the flush, so that what the application stores on its way out is saved too.
    app_->applicationDidEnterBackground();
    // The player may not come back.
    engine::store().flush();
}

void Driver::foreground() {
    background_ = false;
    app_->applicationWillEnterForeground();
}

void Driver::banner(std::string_view text) {
    // Without a callback the text is dropped.
    if (options_.banner) options_.banner(text);
}

void Driver::set(std::string_view key, const nlohmann::json& value) {
    engine::Store::Value stored;
    // Integers are tested before numbers in general, because is_number holds for them as well: 1
    // is stored as an int, 1.0 as a float.
    if (value.is_boolean()) {
        stored = value.get<bool>();
    } else if (value.is_number_integer()) {
        stored = value.get<int>();
    } else if (value.is_number()) {
        stored = value.get<float>();
    } else if (value.is_string()) {
        stored = value.get<std::string>();
    } else {
        throw ScriptError(fmt::format("a stored value is a flag, a number or a text, not {}", value.dump()));
    }
    // The store observer set in the constructor checks this flag and stays silent while it is up.
    ownWrite_ = true;
    engine::store().set(key, std::move(stored));
    ownWrite_ = false;
    engine::store().flush();
}

Event Driver::keys() const {
    Event all = Event::object();
    for (const auto& [key, value] : engine::store().values()) all[key] = inData(storedValue(value));
    return all;
}

std::vector<NodeInfo> Driver::nodes() const {
    std::vector<NodeInfo> found;
    engine::Scene* scene = engine::director().getRunningScene();
    if (!scene) return found;
    for (const engine::Node* node : scene->inDrawingOrder()) {
        if (node == scene) continue;
        engine::NodeDescription description = node->describe();
        found.push_back({.kind = description.kind,
                         .file = std::move(description.file),
                         .box = node->worldTransform()(node->contentBox()),
                         .shown = node->isShown(),
                         .opacity = node->getOpacity(),
                         .text = std::move(description.text),
                         .slots = std::move(description.slots),
                         .node = node});
    }
    return found;
}

std::optional<NodeInfo> Driver::find(std::string_view file) const {
    std::vector<NodeInfo> all = nodes();
    // Drawing order puts the topmost node last, so the search runs from the back and stops at the
    // first match.
    for (auto node = all.rbegin(); node != all.rend(); ++node) {
        if (node->shown && node->file == file) return std::move(*node);
    }
    return std::nullopt;
}

std::vector<std::string> Driver::loopingEffects() const {
    // Null once the engine is closed.
    return sounds_ ? sounds_->loopingEffects() : std::vector<std::string>{};
}

std::string Driver::sceneName() const {
    const engine::Scene* scene = engine::director().getRunningScene();
    return scene ? playtest::sceneName(*scene) : std::string();
}

engine::Image Driver::shot() const {
    return engine::director().capture(kShotWidth, kShotHeight);
}

void Driver::shot(const std::string& file) const {
    if (!engine::savePng(shot(), file, engine::PngFormat::kRgb)) {
        throw std::runtime_error(fmt::format("cannot write \"{}\"", file));
    }
}

std::vector<Event> Driver::events(std::string_view kind, std::size_t since) const {
    std::vector<Event> found;
    // A `since` at or past the end gives an empty list.
    for (std::size_t i = since; i < events_.size(); ++i) {
        if (events_[i]["event"] == kind) found.push_back(events_[i]);
    }
    return found;
}

std::vector<std::string> Driver::scenes() const {
    std::vector<std::string> names;
    for (const Event& event : events("scene")) names.push_back(event["name"]);
    return names;
}

std::optional<Event> Driver::waitFor(std::string_view kind, const nlohmann::json& fields, double seconds) {
    std::optional<Event> found;
    waitUntil(
        [&] {
            // The increment still runs after a match, which leaves waited_ just behind it. Events
            // passed over are not offered to later waits: with a scene at 0, an effect at 1 and a
            // scene at 2, waiting for the effect and then for a scene finds the one at 2. A wait
            // that times out has used up all events so far.
            for (; waited_ < events_.size() && !found; ++waited_) {
                const Event& event = events_[waited_];
                if (event["event"] == kind && hasFields(event, fields)) found = event;
            }
            return found.has_value();
        },
        seconds);
    return found;
}

bool Driver::waitUntil(const std::function<bool()>& condition, double seconds) {
    // The limit is a frame number: 10 s from frame 120 ends at 720. Frames count in the background
    // too, so the loop ends there as well. The condition is tested before the first frame and once
    // more after the last, and zero seconds test it once.
    const int last = frame_ + static_cast<int>(std::lround(seconds * kFramesPerSecond));
    while (!condition()) {
        if (frame_ >= last) return false;
        frames();
    }
    return true;
}

int play(Driver& driver, std::istream& script, std::ostream& errors) {
    try {
        driver.run(script);
        return 0;
    } catch (const ScriptError& error) {
        errors << "playtest: " << error.what() << std::endl;
        return 2;
    }
}

Event Driver::inData(Event value) const {
    if (value.is_array()) {
        for (Event& item : value) item = inData(std::move(item));
    } else if (value.is_string()) {
        // Appending an empty part ends the prefix with a separator. With "/tmp/run" as the folder,
        // "/tmp/run/a.png" becomes "a.png", while "/tmp/run2/a.png" stays whole.
        const std::string prefix = (options_.dataFolder / "").string();
        if (value.get_ref<const std::string&>().starts_with(prefix)) {
            return value.get_ref<const std::string&>().substr(prefix.size());
        }
    }
    return value;
}

std::optional<NodeInfo> Driver::waitForNode(std::string_view file, double seconds) {
    std::optional<NodeInfo> found;
    // Each try overwrites `found`, so after a timeout it holds the last, empty answer. waited_ is
    // not touched.
    waitUntil([&] { return (found = find(file)).has_value(); }, seconds);
    return found;
}

Event Driver::emit(std::string_view kind, Event fields) {
    // Thousandths tell frames apart and read better than the sum of sixtieths.
    Event event{{"t", std::round(frame_ * 1000.0 / kFramesPerSecond) / 1000}, {"event", kind}};
    // The fields are added behind the time and kind, so these two open each line.
    event.update(fields);
    if (options_.transcript) *options_.transcript << event.dump() << '\n';
    if (kind != "ok") events_.push_back(event);
    return event;
}

void Driver::flush() {
    if (options_.transcript) options_.transcript->flush();
}

}  // namespace playtest
