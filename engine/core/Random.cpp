#include "engine/core/Random.h"

#include <random>

namespace engine {
namespace {

std::mt19937 generator;

}  // namespace

void seedRandom(std::uint32_t seed) {
    generator.seed(seed);
}

std::uint32_t randomUint32() {
    return static_cast<std::uint32_t>(generator());
}

int randomBelow(int count) {
    return static_cast<int>(randomUint32() % static_cast<std::uint32_t>(count));
}

// A float holds 24 bits; with more, rounding could reach 1.
float randomFraction() {
    return static_cast<float>(randomUint32() >> 8) / (1 << 24);
}

float randomBetween(float low, float high) {
    return low + (high - low) * randomFraction();
}

}  // namespace engine
