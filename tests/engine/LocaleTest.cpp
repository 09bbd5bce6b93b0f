// Number texts read and written under a locale whose decimal mark is a comma, as a German or French
// device has.
#include <gmock/gmock.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>

#include "engine/storage/Plist.h"
#include "engine/storage/TempFolder.h"

namespace engine {
namespace {

class CommaLocale : public ::testing::Test {
protected:
    // The machine need not have the locale installed: it is compiled from its source for this test alone.
    void SetUp() override {
        const std::string command =
            "localedef -i de_DE -f UTF-8 '" + (folder.path() / "de_DE.utf8").string() + "' 2>&1";
        ASSERT_EQ(std::system(command.c_str()), 0) << "the locales package is needed";
        setenv("LOCPATH", folder.path().c_str(), 1);
        ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr);
        char written[16];
        std::snprintf(written, sizeof written, "%.1f", 1.5);
        ASSERT_STREQ(written, "1,5") << "the locale is in force";
    }
    void TearDown() override {
        std::setlocale(LC_ALL, "C");
        unsetenv("LOCPATH");
    }

    TempFolder folder;
};

TEST_F(CommaLocale, PointTextsAreReadWithADot) {
    EXPECT_EQ(pointFromString("{1.500000, -2.250000}"), (Vec2{1.5f, -2.25f}));
    EXPECT_EQ(rectFromString("{{0.5, 1}, {2.75, 3}}"), (Rect{0.5f, 1, 2.75f, 3}));
    EXPECT_EQ(pointFromString("{1,5, 2,5}"), Vec2{}) << "a comma is no decimal mark in these texts";
}

TEST_F(CommaLocale, PropertyListsReadRealsWithADot) {
    const auto plist = Plist::parse("<plist><dict><key>speed</key><real>0.75</real></dict></plist>");
    ASSERT_TRUE(plist);
    EXPECT_EQ((*plist)["speed"].asFloat(), 0.75f);
}

}  // namespace
}  // namespace engine
