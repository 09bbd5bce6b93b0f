/*
 * Checks how one line of a playtest script becomes a command: parseCommand gives back an optional
 * variant, and the tests pick out the expected alternative and compare its fields. Lines with
 * nothing to do give an empty optional, while lines that cannot be read throw a ScriptError whose
 * text tells the script's writer what to mend.
 */
#include <gmock/gmock.h>

#include "tools/playtest/Script.h"

namespace playtest {
namespace {

using testing::HasSubstr;

TEST(ScriptTest, ReadsEachCommandWithItsArguments) {
    // Blank lines and comments, even indented ones, are skipped without an error, so the result
    // must be empty rather than a throw.
    EXPECT_FALSE(parseCommand(""));
    EXPECT_FALSE(parseCommand("   # down 1 2"));

    // At 60 frames a second 0.51 s is 30.6 frames; cutting off the fraction would give 30.
    EXPECT_EQ(std::get<Wait>(*parseCommand("wait 0.51")).frames, 31);
    EXPECT_EQ(std::get<Wait>(*parseCommand("wait 0")).frames, 0);

    // The trailing carriage return stands for a script saved with Windows line ends; left in, it
    // would cling to the last argument and spoil the finger number.
    const auto down = std::get<TouchCommand>(*parseCommand("down 10.5 -20 2\r"));
    EXPECT_EQ(down.phase, engine::TouchPhase::kBegan);
    EXPECT_EQ(down.location, (engine::Vec2{10.5f, -20}));
    EXPECT_EQ(down.finger, 2);
    const auto cancel = std::get<TouchCommand>(*parseCommand("cancel 1 2"));
    EXPECT_EQ(cancel.phase, engine::TouchPhase::kCancelled);
    // A finger left out counts as finger 0.
    EXPECT_EQ(cancel.finger, 0);
    EXPECT_EQ(std::get<TouchCommand>(*parseCommand("move 1 2")).phase, engine::TouchPhase::kMoved);
    EXPECT_EQ(std::get<TouchCommand>(*parseCommand("up 1 2")).phase, engine::TouchPhase::kEnded);

    // A text runs to the end of the line, spaces and all.
    const auto set = std::get<Set>(*parseCommand("set Player_Name \"Ann Lee\""));
    EXPECT_EQ(set.key, "Player_Name");
    EXPECT_EQ(set.value, "Ann Lee");
    EXPECT_EQ(std::get<Set>(*parseCommand("set Scale 0.9")).value, 0.9);
    // Unlike the value of set, a banner's text is not read as JSON, so 89 stays a text.
    EXPECT_EQ(std::get<Banner>(*parseCommand("banner 89")).text, "89");
    EXPECT_EQ(std::get<Shot>(*parseCommand("shot out/first shot.png")).file, "out/first shot.png");

    EXPECT_TRUE(std::holds_alternative<Back>(*parseCommand("back")));
    EXPECT_TRUE(std::holds_alternative<Background>(*parseCommand("background")));
    EXPECT_TRUE(std::holds_alternative<Foreground>(*parseCommand("foreground")));
    EXPECT_TRUE(std::holds_alternative<Keys>(*parseCommand("keys")));
    EXPECT_TRUE(std::holds_alternative<Nodes>(*parseCommand("nodes")));
}

TEST(ScriptTest, ALineThatCannotBeReadSaysWhy) {
    // Each reason is only a fragment of the message, so the wording around it may change freely.
    // 99999999999 is valid JSON but too large for a 32-bit int, and is refused just as null is.
    const struct {
        const char* line;
        const char* reason;
    } cases[] = {
        {"fly 1 2", "no such command: \"fly\""},
        {"Wait 1", "no such command"},
        {"wait", "wait needs SECONDS"},
        {"wait soon", "SECONDS must be a number, not \"soon\""},
        {"wait 1 2", "must be a number"},
        {"wait -1", "cannot wait"},
        {"wait nan", "must be a number"},
        {"wait inf", "must be a number"},
        {"down 1", "down needs X Y [FINGER]"},
        {"up 1 2 3 4", "up needs X Y [FINGER]"},
        {"move x 2", "X must be a number"},
        {"down 1 2e", "Y must be a number"},
        {"down 1 2 -1", "a finger must be a whole number"},
        {"down 1 2 1.5", "a finger must be a whole number"},
        {"back now", "back takes nothing, not \"now\""},
        {"nodes all", "nodes takes nothing"},
        {"set", "set needs KEY VALUE"},
        {"set Key", "set needs a JSON VALUE"},
        {"set Key {oops", "set needs a JSON VALUE"},
        {"set Key Ann", "set needs a JSON VALUE"},
        {"set Key null", "a flag, a number or a text"},
        {"set Key [1]", "a flag, a number or a text"},
        {"set Key 99999999999", "a flag, a number or a text"},
        {"banner", "banner needs TEXT"},
        {"shot", "shot needs FILE"},
    };
    for (const auto& [line, reason] : cases) {
        try {
            parseCommand(line);
            // Reached only when nothing was thrown; the failure is not fatal, so the remaining
            // lines are still tried.
            ADD_FAILURE() << line << " was read";
        } catch (const ScriptError& error) {
            EXPECT_THAT(error.what(), HasSubstr(reason)) << line;
        }
    }
}

}  // namespace
}  // namespace playtest
