// `bench flush`: what saving the store costs the frame in which a step is finished: one key changed, and a
// level-up's three keys together, on a store as full as a long-played game's.
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "engine/storage/Store.h"
#include "engine/storage/TempFolder.h"
#include "tools/bench/Bench.h"

namespace bench {
namespace {

constexpr int kStoredKeys = 400;
constexpr int kFlushes = 2000;

double medianMicroseconds(std::vector<double> samples) {
    std::ranges::nth_element(samples, samples.begin() + samples.size() / 2);
    return samples[samples.size() / 2];
}

template <typename Change>
double timeFlushes(engine::Store& store, Change change) {
    std::vector<double> samples;
    samples.reserve(kFlushes);
    for (int flush = 0; flush < kFlushes; ++flush) {
        change(flush);
        const auto start = std::chrono::steady_clock::now();
        store.flush();
        samples.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    return medianMicroseconds(std::move(samples));
}

void run() {
    engine::TempFolder folder;
    engine::Store store;
    store.open((folder.path() / "store.sqlite").string());
    for (int key = 0; key < kStoredKeys; ++key) store.setInt(fmt::format("Saved_Album_Photo_{}_1", key), -1);
    store.flush();

    const double one =
        timeFlushes(store, [&](int flush) { store.setInt("ProgressPercentage", flush % 100); });
    const double three = timeFlushes(store, [&](int flush) {
        store.setInt("Progress_Count", flush);
        store.setBool(fmt::format("Reward_Photo_{}", flush % 6 + 1), true);
        store.setInt("ProgressPercentage", 0);
    });
    fmt::print("flush keys={} one_key_us={:.1f} three_keys_us={:.1f}\n", kStoredKeys, one, three);
}

}  // namespace

void addFlush(CLI::App& program) {
    program.add_subcommand("flush", "Time a flush of the store, median of 2000")->callback(run);
}

}  // namespace bench
