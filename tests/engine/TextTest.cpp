// Texts in every script the game speaks, set in the machine's fonts.
#include <gmock/gmock.h>

#include "engine/render/Text.h"
#include "tests/support/ScratchFiles.h"

namespace engine {
namespace {

TEST(Text, EveryScriptOfTheGameIsShapedWithoutMissingLetters) {
    for (const char* text : {
             "Bath time!",
             "\u0648\u0642\u062a \u0627\u0644\u0627\u0633\u062a\u062d\u0645\u0627\u0645",        // Arabic
             "\u0928\u0939\u093e\u0928\u0947 \u0915\u093e \u0938\u092e\u092f",                   // Hindi
             "\u6d17\u6fa1\u65f6\u95f4",                                                         // Chinese
             "\u304a\u3075\u308d\u306e\u3058\u304b\u3093",                                       // Japanese
             "\ubaa9\uc695 \uc2dc\uac04",                                                        // Korean
             "\u0412\u0440\u0435\u043c\u044f \u043a\u0443\u043f\u0430\u0442\u044c\u0441\u044f",  // Russian
         }) {
        for (const char* font : {"Quicksand", "Marker Felt", "Chalkboard SE Bold"}) {
            EXPECT_EQ(missingGlyphs(text, font), 0) << text << " in " << font;
        }
        const Image image = renderText(text, "Marker Felt", 30);
        EXPECT_GT(image.width, 40) << text;
        EXPECT_GE(image.height, 30) << text;
        // Size alone would also pass for a blank picture, so at least one pixel has to be fully
        // covered.
        EXPECT_TRUE(std::ranges::any_of(image.pixels, [](Color pixel) { return pixel.a == 255; })) << text;
    }
}

TEST(Text, ALetterThatNoFontHasIsCountedAndLogged) {
    // The escape takes exactly eight digits, so the b is a letter of its own. U+10FFFD is a
    // private-use code point that fonts do not normally carry; the letters on either side are
    // found, hence the count of 1.
    const std::string unknown = "a\U0010FFFDb";
    EXPECT_EQ(missingGlyphs(unknown, "Quicksand"), 1);
    EXPECT_THAT(logOf([&] { renderText(unknown, "Quicksand", 20); }), testing::HasSubstr(unknown));
    EXPECT_EQ(logOf([] { renderText("ab", "Quicksand", 20); }), "");
}

TEST(Text, ARoundedFontStandsInForOneThatIsNotInstalled) {
    const Image standIn = renderText("Hello, friends", "Marker Felt", 40);
    const Image rounded = renderText("Hello, friends", "Quicksand", 40);
    // An installed font of another look. Without this comparison the test would also pass if every
    // name gave the same font. Quicksand and Noto Serif therefore have to be installed on the
    // machine.
    const Image serif = renderText("Hello, friends", "Noto Serif", 40);
    EXPECT_EQ(standIn.width, rounded.width);
    EXPECT_EQ(standIn.pixels, rounded.pixels);
    EXPECT_NE(serif.pixels, rounded.pixels) << "a font that is installed is used";
}

TEST(Text, NothingToSetGivesAnEmptyPicture) {
    // No letters, or no size, gives a picture of width 0 rather than an error.
    EXPECT_EQ(renderText("", "Quicksand", 20).width, 0);
    EXPECT_EQ(renderText("a", "Quicksand", 0).width, 0);
}

}  // namespace
}  // namespace engine
