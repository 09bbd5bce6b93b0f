/*
 * Checks how a device's language code becomes a column number and how a caption is then looked up
 * in that column. The fixture installs a small table in globals.towerPositions, and the tests
 * steer the choice through the recorder's language and two keys of the store. A last test stands
 * apart from the fixture and reads the real table from the assets.
 */
#include <gmock/gmock.h>

#include "Classes/app/Languages.h"
#include "engine/storage/Plist.h"
#include "extensions/DeviceLanguage.h"
#include "tests/app/AppFixture.h"

namespace game {
namespace {

using engine::store;

struct LanguagesTest : AppTest {
    LanguagesTest() {
        // English in column 13, Japanese in 26; "SHORT" ends before Japanese.
        std::string xml = "<plist><dict><key>COOKING</key><array>";
        for (int column = 0; column < kLanguageCount; ++column) {
            // The "?" in the other columns makes a lookup in a wrong column show up as a wrong
            // text.
            xml += fmt::format("<string>{}</string>", column == 13 ? "Cooking" : column == 26 ? "料理" : "?");
        }
        xml += "</array><key>SHORT</key><array>";
        // The bound is inclusive, so the English column is the last one that this row has.
        for (int column = 0; column <= kEnglish; ++column) xml += "<string>Short</string>";
        xml += "</array></dict></plist>";
        globals.towerPositions = std::make_shared<const engine::Plist>(*engine::Plist::parse(xml));
    }
};

TEST_F(LanguagesTest, DeviceCodesMapThroughTheTable) {
    // A region or encoding after the language is dropped, as in "pt_BR.UTF-8", while "zh-Hans" has
    // its own row. An unknown or empty code gives 13, English, and so does "FR", since case
    // counts.
    const std::pair<const char*, int> cases[] = {
        {"fr", 19},          {"hr", 22}, {"lv", 31},  {"th", 49}, {"zh-Hans", 54},
        {"pt_BR.UTF-8", 38}, {"ad", 0},  {"fil", 13}, {"", 13},   {"FR", 13},
    };
    for (const auto& [code, id] : cases) {
        recorder.language = code;
        resolveLanguage();
        EXPECT_EQ(globals.LanguageID, id) << code;
    }
}

TEST_F(LanguagesTest, TranslationFollowsTheStoredChoiceOverTheDevice) {
    recorder.language = "fr";
    // A stale number, which the lookup itself must replace with the device's 19.
    globals.LanguageID = 3;
    EXPECT_STREQ(RuvoMultiLanguageString("COOKING"), "?");
    EXPECT_EQ(globals.LanguageID, 19);

    store().setBool("IsLocalAppLanguage", true);
    store().setInt("MyMultiLanguageID", 26);
    globals.LanguageID = 3;
    const char* first = RuvoMultiLanguageString("COOKING");
    EXPECT_STREQ(first, "料理");
    EXPECT_EQ(globals.LanguageID, 26);
    // Compares pointers, not letters: asking again must give the same address, so callers may hold
    // on to the text.
    EXPECT_EQ(RuvoMultiLanguageString("COOKING"), first);
}

TEST_F(LanguagesTest, GapsInTheTableFallBackToEnglishThenToTheKey) {
    store().setBool("IsLocalAppLanguage", true);
    store().setInt("MyMultiLanguageID", 26);
    EXPECT_STREQ(RuvoMultiLanguageString("SHORT"), "Short");
    const char* key = RuvoMultiLanguageString("MAILBOX");
    EXPECT_STREQ(key, "MAILBOX");
    // The key comes from a temporary string this time, yet the pointer is the earlier one. A
    // missing key is thus kept by its content and outlives the argument.
    EXPECT_EQ(RuvoMultiLanguageString(std::string("MAIL") + "BOX"), key);

    // A stored number past the table reads the device's language instead.
    store().setInt("MyMultiLanguageID", 400);
    recorder.language = "ja";
    EXPECT_STREQ(RuvoMultiLanguageString("COOKING"), "料理");
}

// The shipped table: six captions, one text for every column, English where a code is no language.
TEST(TranslationTable, HoldsEveryCaptionInEveryColumn) {
    // Uses a Files object of its own, so the shared engine::files() is left as it was, and finds
    // the assets from this source file's path.
    const auto table = engine::Plist::parse(*[] {
        engine::Files local;
        local.open(std::filesystem::path(__FILE__).parent_path() / "../../assets/kit",
                   std::filesystem::temp_directory_path());
        return local.read("MultiLanguage.plist");
    }());
    ASSERT_TRUE(table);
    for (const char* key : {"BATHTIME", "COOKING", "DRESSUP", "MAILBOX", "FIRE MONSTER", "TRASH MONSTER"}) {
        const engine::Plist& texts = (*table)[key];
        ASSERT_EQ(texts.items().size(), kLanguageCount) << key;
        for (const auto& text : texts.items()) EXPECT_FALSE(text.asString().empty()) << key;
        for (int column : {0, 12, 39}) EXPECT_EQ(texts[column].asString(), texts[kEnglish].asString()) << key;
        // French must differ from English, or a table filled with English throughout would pass.
        EXPECT_NE(texts[19].asString(), texts[kEnglish].asString()) << key;
    }
}

}  // namespace
}  // namespace game
