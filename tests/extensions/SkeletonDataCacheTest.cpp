/*
 * Checks a cache that hands out shared skeleton data and keeps its index in the key-value store: a
 * flag and a number for each atlas, the next number to give, and the atlas names under keys from
 * 1000 up. The fixture writes tiny rigs and clears the index before each test, and newRun() clears
 * it again to play a restart. Since a rig's slot bears the rig's name, slotOf() shows at once
 * whose data came back.
 */
#include <gmock/gmock.h>

#include "engine/skeleton/SkeletonNode.h"
#include "engine/storage/Store.h"
#include "extensions/SkeletonDataCache.h"
#include "tests/support/ScratchFiles.h"

namespace game {
namespace {

using engine::files;
using engine::store;

constexpr std::string_view kAtlas =
    R"({"page": "rig.png", "size": [4, 4], "regions": {"red": [0, 0, 4, 4]}})";

// A rig whose single slot carries the rig's name, so that a test can tell one rig's data from another's.
std::string rigNamed(std::string_view name) {
    // Doubled braces come out of fmt as single ones, so the lone {} is the only place filled:
    // "Duck" gives a slot named Duck.
    return fmt::format(
        R"({{"bones": [{{"name": "root"}}], "slots": [{{"name": "{}", "picture": "p", "pictures": [
        {{"name": "p", "pieces": [{{"bone": "root", "region": "red", "box": [0, 0, 4, 4]}}]}}]}}]}})",
        name);
}

std::string slotOf(const engine::SkeletonData& data) {
    // front() on an empty vector is undefined, so data without slots answers with an empty name
    // and the comparison simply fails.
    return data.slots.empty() ? std::string() : data.slots.front().name;
}

struct SkeletonDataCacheTest : engine::ScratchFiles {
    SkeletonDataCacheTest() {
        store().close();
        writeRig("Final");
        writeRig("Duck");
        newRun();
    }
    ~SkeletonDataCacheTest() override { store().close(); }

    static void writeRig(const std::string& name) {
        // A failed ASSERT returns from this function alone, which must therefore stay void; the
        // constructor can call it but could not hold the ASSERT itself.
        ASSERT_TRUE(files().write(name + ".json", rigNamed(name)));
        ASSERT_TRUE(files().write(name + ".atlas", kAtlas));
    }
    void removeRig(const std::string& name) const {
        std::filesystem::remove(folder.path() / (name + ".json"));
        std::filesystem::remove(folder.path() / (name + ".atlas"));
    }
    // What start-up does to the cache's index.
    static void newRun() {
        SkeletonDataCache::clearFlags();
        SkeletonDataCache::resetCounters();
    }
    static std::shared_ptr<const engine::SkeletonData> acquire(const std::string& name) {
        return SkeletonDataCache::acquire(name + ".json", name + ".atlas");
    }
};

TEST_F(SkeletonDataCacheTest, ReadsEachAtlasOnceARunAndRegistersIt) {
    const auto first = acquire("Final");
    ASSERT_EQ(slotOf(*first), "Final");
    EXPECT_TRUE(store().getBool("SkeletonDataFlag_Final.atlas"));
    EXPECT_EQ(store().getInt("SkeletonDataIndexNumber_Final.atlas"), 1);
    EXPECT_EQ(store().getInt("SkeletonIndex"), 2);
    // The key is the atlas's number plus 999: number 1 lies under "1000" and number 2 under
    // "1001". SkeletonResetData is the key after the last one used.
    EXPECT_EQ(store().getString("1000"), "Final.atlas");
    EXPECT_EQ(store().getInt("SkeletonResetData"), 1001);

    // With the files gone, only the cache can answer; a node that is let go leaves the data in it.
    removeRig("Final");
    {
        const engine::Ref<engine::SkeletonNode> node(
            engine::SkeletonNode::create(acquire("Final"), "Final.json"));
        EXPECT_EQ(slotOf(node->data()), "Final");
    }
    // Equal pointers mean the very same object came back, not an equal one read again.
    EXPECT_EQ(acquire("Final"), first);
    EXPECT_EQ(slotOf(*acquire("Duck")), "Duck");
    EXPECT_EQ(store().getInt("SkeletonDataIndexNumber_Duck.atlas"), 2);
    EXPECT_EQ(store().getString("1001"), "Duck.atlas");

    // The next run forgets the index and reads the rig afresh.
    newRun();
    // The fallback is true, so this passes only if false is really stored under the key, not if
    // the key is merely gone.
    EXPECT_FALSE(store().getBool("SkeletonDataFlag_Final.atlas", true));
    EXPECT_FALSE(store().getBool("SkeletonDataFlag_Duck.atlas", true));
    writeRig("Final");
    const auto again = acquire("Final");
    // The test still holds the old data, so its address cannot be reused and a different pointer
    // proves a new object.
    EXPECT_NE(again, first);
    EXPECT_EQ(slotOf(*again), "Final");
}

// An index that a damaged store, or a crash between runs, left behind never hands out another rig's data.
TEST_F(SkeletonDataCacheTest, DamagedIndexReadsTheRigAgain) {
    acquire("Duck");
    // Numbers start at 1, so -3 and 0 lie below the range and 150 and 5000 far above the two rigs
    // in play. The flag is set on each pass so that the store claims Final is cached under the bad
    // number.
    for (const int entry : {-3, 0, 2, 150, 5000}) {
        store().setBool("SkeletonDataFlag_Final.atlas", true);
        store().setInt("SkeletonDataIndexNumber_Final.atlas", entry);
        EXPECT_EQ(slotOf(*acquire("Final")), "Final") << entry;
    }
    store().setBool("SkeletonDataFlag_Final.atlas", true);
    store().setInt("SkeletonDataIndexNumber_Final.atlas", 1);  // Duck's entry
    EXPECT_EQ(slotOf(*acquire("Final")), "Final");
    // Duck is asked for last to show that reading Final again did not overwrite the entry it
    // wrongly pointed at.
    EXPECT_EQ(slotOf(*acquire("Duck")), "Duck");

    // After Duck the true next number is 2. A counter of 1 would give Final the entry that Duck
    // holds, so both rigs are checked afterwards.
    for (const int next : {-1, 0, 1, 9999}) {
        newRun();
        acquire("Duck");
        store().setInt("SkeletonIndex", next);
        store().setInt("SkeletonResetData", next);
        EXPECT_EQ(slotOf(*acquire("Final")), "Final") << next;
        EXPECT_EQ(slotOf(*acquire("Duck")), "Duck") << next;
    }
}

TEST_F(SkeletonDataCacheTest, UnreadableRigsGiveEmptySkeletonsAndAreNotRegistered) {
    ASSERT_TRUE(files().write("Broken.json", "{"));
    ASSERT_TRUE(files().write("Broken.atlas", kAtlas));
    // Absent has no files at all; Broken has a good atlas but JSON that ends after its first
    // brace. Both must still give a non-null pointer, which callers can follow.
    for (const char* name : {"Absent", "Broken"}) {
        const auto data = acquire(name);
        ASSERT_TRUE(data) << name;
        EXPECT_TRUE(data->slots.empty()) << name;
        EXPECT_FALSE(store().getBool(fmt::format("SkeletonDataFlag_{}.atlas", name))) << name;
    }
    // 1 is the value a fresh run starts with, so neither failure used up a number.
    EXPECT_EQ(store().getInt("SkeletonIndex"), 1);
}

TEST_F(SkeletonDataCacheTest, BeyondTheTableRigsAreStillShown) {
    for (int rig = 0; rig < 205; ++rig) writeRig(fmt::format("Rig{}", rig));
    for (int rig = 0; rig < 205; ++rig)
        ASSERT_EQ(slotOf(*acquire(fmt::format("Rig{}", rig))), fmt::format("Rig{}", rig));
    // The last rig and an early one are asked for again, since running past the end could lose the
    // one or overwrite the other.
    EXPECT_EQ(slotOf(*acquire("Rig204")), "Rig204");
    EXPECT_EQ(slotOf(*acquire("Rig3")), "Rig3");
}

}  // namespace
}  // namespace game
