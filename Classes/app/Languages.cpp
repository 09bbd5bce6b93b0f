/*
 * Picks the column of the translation table and looks texts up in it. The device's locale is cut
 * to its language part and turned into a number, which a stored choice replaces if it is in range.
 * Every lookup resolves the language again, so a changed choice shows in the next text fetched.
 */
#include "Classes/app/Languages.h"

#include <set>
#include <string_view>

#include "Classes/app/GameApp.h"
#include "Classes/app/Globals.h"
#include "Classes/app/Host.h"
#include "engine/storage/Plist.h"
#include "engine/storage/Store.h"
#include "extensions/DeviceLanguage.h"

namespace game {
namespace {

constexpr std::string_view kChosenKey = "IsLocalAppLanguage";
constexpr std::string_view kChoiceKey = "MyMultiLanguageID";

bool isLanguage(int id) {
    return id >= 0 && id < kLanguageCount;
}

int currentLanguageId() {
    if (auto* app = GameApp::getInstance()) return app->getCurrentLanguageID();
    return deviceLanguageId();
}

// Keys that the table lacks are shown as they are; their texts must outlive the call.
const char* keptKey(const std::string& key) {
    // Elements of a set do not move, so a returned pointer survives later inserts, and a repeated
    // key yields its first copy.
    static std::set<std::string, std::less<>> keys;
    return keys.insert(key).first->c_str();
}

}  // namespace

std::string_view languagePart(std::string_view locale) {
    // Without a separator the search gives npos, and "fr" stays "fr".
    return locale.substr(0, locale.find_first_of("-_."));
}

int deviceLanguageId() {
    // The view points into a temporary string that lives only to the end of this statement.
    return languageIdOf(languagePart(host().languageCode()));
}

void resolveLanguage() {
    // The device's language goes in first, so a missing or unusable choice still leaves a column
    // set.
    globals.LanguageID = currentLanguageId();
    if (!engine::store().getBool(kChosenKey)) return;
    // A damaged store must not point past the table; the device's language serves then.
    const int chosen = engine::store().getInt(kChoiceKey);
    if (isLanguage(chosen)) globals.LanguageID = chosen;
}

const char* RuvoMultiLanguageString(const std::string& key) {
    resolveLanguage();
    if (globals.towerPositions) {
        const engine::Plist& texts = (*globals.towerPositions)[key];
        for (int column : {globals.LanguageID, kEnglish}) {
            const engine::Plist& text = texts[static_cast<std::size_t>(column)];
            // An empty text counts as missing, and the loop goes on to English.
            if (text.exists() && !text.asString().empty()) return text.asString().c_str();
        }
    }
    return keptKey(key);
}

}  // namespace game
