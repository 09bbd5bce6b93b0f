/*
 * Turns the host's messages into game state. A new view share is parsed, checked, kept in
 * `globals.ScalePixels` and then applied to the running scene, while the two video messages show a
 * box and store whether a video is available.
 */
#include "Classes/app/HostCallbacks.h"

#include <charconv>

#include "Classes/app/Globals.h"
#include "Classes/app/Host.h"
#include "Classes/app/demoClass.h"
#include "engine/core/Log.h"
#include "engine/storage/Store.h"

namespace game {
namespace {

constexpr int kLeastShare = 0;
constexpr int kWholeWindow = 99;

void setVideoAvailable(std::string_view message, bool available) {
    host().showMessageBox(message, message);
    engine::store().setBool("isAdColonyAdAvailable", available);
    engine::store().flush();
}

}  // namespace

void ScaleMyView(std::string_view text) {
    int share = 0;
    // Parsing stops at the first character that is not part of the number, so the test of `end`
    // below turns down "50%" and "50.5".
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), share);
    // A damaged text must not squeeze the game to nothing.
    if (error != std::errc() || end != text.data() + text.size() || share < kLeastShare ||
        share > kWholeWindow) {
        engine::logWarning("View scale \"{}\" is not a share of the window; the view stays as it is", text);
        return;
    }
    // A share of 49 gives 50 percent and 0 gives 1, so the scale never reaches zero.
    globals.ScalePixels = static_cast<float>(share + 1);
    demoClass::ScaleMyView_Global();
    engine::logDebug("{} View Scale", share);
}

void isAdColonyAdAvailable() {
    setVideoAvailable("AdColony ad Available", true);
}

void AdColonyVideoShown() {
    setVideoAvailable("AdColony Video Compelte", false);
}

void saveShareCallback() {
    engine::logDebug("Sharing Done");
}

}  // namespace game
