/*
 * Runs two functions over tables of plain strings, one making a language tag and the other
 * choosing the pictures folder, so no row has to set up a locale or a home folder.
 */
#include <gtest/gtest.h>

#include "engine/platform/Environment.h"

namespace engine {
namespace {

// Letter case is normalised, so zh with cn gives zh-CN; an unfit country such as X is dropped,
// while an unfit language such as e1 empties the whole tag.
TEST(EnvironmentTest, TakesTheLanguageOfALocaleAndNothingOfOneWithout) {
    struct Case {
        const char* language;
        const char* country;
        const char* expected;
    };
    const Case cases[] = {
        {"en", "", "en"},        {"pt", "BR", "pt-BR"}, {"zh", "cn", "zh-CN"}, {"ES", "419", "es-419"},
        {"fil", "PH", "fil-PH"}, {"de", "X", "de"},     {"C", "", ""},         {"POSIX", "", ""},
        {"", "US", ""},          {"e1", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(languageTag(c.language, c.country), c.expected) << c.language << "_" << c.country;
    }
}

TEST(EnvironmentTest, FindsThePicturesFolderThatTheUserNamed) {
    struct Case {
        const char* userDirs;
        const char* expected;
    };
    // $HOME becomes the home passed in below, and the result ends in one slash whether or not the
    // entry did.
    const Case cases[] = {
        {"XDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n", "/home/ana/Bilder/"},
        {"# written by xdg-user-dirs-update\n  XDG_PICTURES_DIR=\"/media/photos/\"", "/media/photos/"},
        // No list, no entry, or a broken one: the usual place.
        {"", "/home/ana/Pictures/"},
        {"XDG_MUSIC_DIR=\"$HOME/Music\"\n", "/home/ana/Pictures/"},
        {"XDG_PICTURES_DIR=$HOME/Images\n", "/home/ana/Pictures/"},
        // The home folder itself means the user turned the folder off.
        {"XDG_PICTURES_DIR=\"$HOME/\"\n", "/home/ana/Pictures/"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(picturesFolderFrom(c.userDirs, "/home/ana"), c.expected) << c.userDirs;
}

}  // namespace
}  // namespace engine
