/*
 * Shares loaded rigs by atlas name through a table in memory, with flags and entry numbers kept in
 * the store. acquire() looks an atlas up and, on a miss, loads and enters it. The store outlives
 * the process but the table does not, so a stored entry number counts only if the table confirms
 * it. clearFlags() walks up to the counter that resetCounters() sets back, so it must run first
 * when both are used.
 */
#include "extensions/SkeletonDataCache.h"

#include <algorithm>
#include <array>

#include "engine/core/Log.h"
#include "engine/skeleton/SkeletonFiles.h"
#include "engine/storage/Store.h"

namespace game {
namespace {

using engine::store;

constexpr std::string_view kPreparedKey = "IsAppOpenFirsTime_Skeleton";
constexpr std::string_view kNextEntryKey = "SkeletonIndex";
constexpr std::string_view kNextRegistrationKey = "SkeletonResetData";

constexpr int kTableSize = 200;
// Entry 0 stays unused: getInt() answers 0 for an atlas without a stored number, and isInTable()
// then turns it down. That leaves 199 usable entries.
constexpr int kFirstEntry = 1;
constexpr int kFirstRegistration = 1000;
constexpr int kLastRegistration = kFirstRegistration + kTableSize;

// The atlas name is kept too, so that a damaged index can never hand out the wrong character.
struct Entry {
    std::string atlasFile;
    std::shared_ptr<const engine::SkeletonData> data;
};

std::array<Entry, kTableSize> mydata;

std::string flagKey(std::string_view atlasFile) {
    return fmt::format("SkeletonDataFlag_{}", atlasFile);
}

std::string entryKey(std::string_view atlasFile) {
    return fmt::format("SkeletonDataIndexNumber_{}", atlasFile);
}

bool isInTable(int entry) {
    return entry >= kFirstEntry && entry < kTableSize;
}

std::shared_ptr<const engine::SkeletonData> registered(std::string_view atlasFile) {
    if (!store().getBool(flagKey(atlasFile))) return nullptr;
    const int entry = store().getInt(entryKey(atlasFile));
    // After a restart the flag may still be set while the table is empty; the name then differs
    // and the rig is loaded again.
    return isInTable(entry) && mydata[entry].atlasFile == atlasFile ? mydata[entry].data : nullptr;
}

int freeEntry() {
    const int stored = store().getInt(kNextEntryKey);
    // The stored number is only a hint. If that entry is taken or out of range, the scan finds the
    // first free one, or returns kTableSize when there is none.
    if (isInTable(stored) && !mydata[stored].data) return stored;
    int entry = kFirstEntry;
    while (isInTable(entry) && mydata[entry].data) ++entry;
    return entry;
}

void enter(std::string_view atlasFile, std::shared_ptr<const engine::SkeletonData> data) {
    const int entry = freeEntry();
    if (!isInTable(entry)) return;  // with the table full, a rig is simply read each time
    mydata[entry] = {std::string(atlasFile), std::move(data)};

    const int number =
        std::clamp(store().getInt(kNextRegistrationKey), kFirstRegistration, kLastRegistration);
    store().setBool(flagKey(atlasFile), true);
    store().setInt(entryKey(atlasFile), entry);
    store().setInt(kNextEntryKey, entry + 1);
    store().setString(std::to_string(number), atlasFile);
    store().setInt(kNextRegistrationKey, number + 1);
    store().flush();
}

void startCounting(bool prepared) {
    store().setInt(kNextEntryKey, kFirstEntry);
    store().setBool(kPreparedKey, prepared);
    store().setInt(kNextRegistrationKey, kFirstRegistration);
    store().flush();
}

}  // namespace

void SkeletonDataCache::clearFlags() {
    // The counter names the next registration, which has not been made.
    const int end = std::min(store().getInt(kNextRegistrationKey), kLastRegistration + 1);
    for (int number = kFirstRegistration; number < end; ++number) {
        store().setBool(flagKey(store().getString(std::to_string(number))), false);
    }
    store().flush();
}

void SkeletonDataCache::resetCounters() {
    startCounting(false);
}

void SkeletonDataCache::prepare() {
    if (store().getBool(kPreparedKey)) return;
    // Drops only the table's share of each rig; callers that still hold one keep it alive.
    mydata.fill({});
    startCounting(true);
}

std::shared_ptr<const engine::SkeletonData> SkeletonDataCache::acquire(std::string_view jsonFile,
                                                                       std::string_view atlasFile,
                                                                       float scale) {
    // Must precede the lookup, which could otherwise return a rig from a table that is due to be
    // emptied.
    prepare();
    // The atlas name alone is the key, so a hit returns the rig as first loaded, whatever jsonFile
    // and scale are passed now.
    if (auto data = registered(atlasFile)) {
        engine::logDebug("{} Created From Cache Animations ", atlasFile);
        return data;
    }
    auto data = engine::loadSkeleton(jsonFile, atlasFile, scale);
    // A failed load gives an empty rig, not null, and is not entered, so the next call tries
    // again.
    if (!data) return std::make_shared<engine::SkeletonData>();
    enter(atlasFile, data);
    return data;
}

}  // namespace game
