// A property list that is missing or damaged costs one log line that names it, and the game goes on.
#include <gmock/gmock.h>

#include "engine/storage/Plist.h"
#include "tests/support/ScratchFiles.h"

namespace engine {
namespace {

using BadInput = ScratchFiles;

TEST_F(BadInput, AMissingOrDamagedPropertyListIsLoggedOnceByName) {
    files().write("cut.plist", "<plist><dict><key>speed</key><real>1");
    files().write("empty.plist", "");
    for (const char* file : {"absent.plist", "cut.plist", "empty.plist"}) {
        const std::string first = logOf([&] { EXPECT_FALSE(Plist::load(file)); });
        EXPECT_EQ(std::ranges::count(first, '\n'), 1) << first;
        EXPECT_THAT(first, testing::HasSubstr(file));
        EXPECT_EQ(logOf([&] { Plist::load(file); }), "") << file;
    }
    files().write("good.plist", "<plist><dict><key>speed</key><real>1.5</real></dict></plist>");
    EXPECT_EQ((*Plist::load("good.plist"))["speed"].asFloat(), 1.5f);
}

}  // namespace
}  // namespace engine
