// The game's one source of chance. A host seeds it, so that a run can be repeated.
#pragma once

#include <cstdint>
#include <iterator>

namespace engine {

void seedRandom(std::uint32_t seed);

std::uint32_t randomUint32();
// 0 to count - 1.
int randomBelow(int count);
// From 0 up to, but not including, 1.
float randomFraction();
float randomBetween(float low, float high);

template <typename Choices>
const auto& randomChoice(const Choices& choices) {
    return choices[randomBelow(static_cast<int>(std::size(choices)))];
}

}  // namespace engine
