#include "Classes/app/GameApp.h"

#include <memory>

#include "Classes/app/Globals.h"
#include "Classes/app/GoogleAnalytics.h"
#include "Classes/app/Host.h"
#include "Classes/app/Languages.h"
#include "Classes/app/demoClass.h"
#include "Classes/menus/SplashActivity.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/skeleton/SkeletonFiles.h"
#include "engine/storage/Plist.h"
#include "engine/storage/Store.h"
#include "extensions/DeviceLanguage.h"
#include "extensions/SkeletonDataCache.h"
#include "extensions/ViewScale.h"

#ifndef QUILLORA_TRACKING_ID
#define QUILLORA_TRACKING_ID "UA-00000000-0"
#endif

namespace game {
namespace {

using engine::store;

GameApp* theApp = nullptr;

// The buttons at the screen's edges move outward by this much in the wide layout.
constexpr int kWideMargin = 110;
constexpr int kAlbumSlots = 20;
constexpr int kEmptySlot = -1;

// The album's forty slots are marked empty once on a device, together with the marker, so that a run that
// dies half-way leaves either all of them or none.
void prepareAlbum() {
    if (store().getBool("IsAlbumSet")) return;
    store().setBool("IsAlbumSet", true);
    for (int level : {1, 0}) {
        for (int slot = 0; slot < kAlbumSlots; ++slot) {
            store().setInt(fmt::format("Saved_Album_Photo_{}_{}", slot, level), kEmptySlot);
        }
    }
    store().flush();
}

// A banner may squeeze the game later; each run starts with the whole window and the banner at the bottom.
void resetViewScale() {
    store().setFloat("AdScaleRatio", 1);
    store().setFloat("Scale_Ratio", 1);
    store().setBool("Ad_Gravity_Bottom", true);
    store().flush();
}

void loadTranslations() {
    auto table = engine::Plist::load("MultiLanguage.plist");
    if (!table) {
        // Captions then fall back to their keys, which are English.
        engine::reportMissing("MultiLanguage.plist", "no translations");
        table.emplace();
    }
    globals.towerPositions = std::make_shared<const engine::Plist>(std::move(*table));
}

}  // namespace

GameApp::GameApp() {
    theApp = this;
}

GameApp::~GameApp() {
    if (theApp == this) theApp = nullptr;
}

GameApp* GameApp::getInstance() {
    return theApp;
}

const char* trackingId() {
    return QUILLORA_TRACKING_ID;
}

bool GameApp::applicationDidFinishLaunching() {
    resolveLanguage();
    demoClass::My_LanguageCodeIs(globals.LanguageID);

    SkeletonDataCache::clearFlags();
    prepareAlbum();
    SkeletonDataCache::resetCounters();

    if (!globals.towerPositions) loadTranslations();

    // The engine draws the 1024 x 768 design space stretched over the whole window, at the display's pace.
    globals.isIphone5 = true;
    globals.I5_Width = kWideMargin;
    resetViewScale();

    GoogleAnalytics::setTrackerWithTrackingId(trackingId());

    installViewScale();
    // Every skeleton node made from files now reads its rig once a run.
    engine::setSkeletonLoader(&SkeletonDataCache::acquire);
    engine::director().runWithScene(firstScene());
    return true;
}

void GameApp::applicationDidEnterBackground() {
    engine::director().pause();
    engine::audio().pauseAllEffects();
    engine::audio().setEffectsVolume(0);
    // The music goes on, muted, so that it picks up where it is on the return.
    engine::audio().setMusicVolume(0);
}

void GameApp::applicationWillEnterForeground() {
    engine::director().resume();
    engine::audio().resumeAllEffects();
    // A switch that the player turned off stays silent.
    if (globals.isPlayBackground) engine::audio().setMusicVolume(1);
    if (globals.isPlayVocal) engine::audio().setEffectsVolume(1);
}

int GameApp::getCurrentLanguageID() {
    return deviceLanguageId();
}

void GameApp::ShowFullScreenAd() {
    demoClass::ShowFullScreenAd();
}

engine::Scene* firstScene() {
    return SplashActivity::createScene();
}

}  // namespace game
