// Where the fire level's sub-scenes lay out what the child must reach, in the layer's design units: the
// places that the scenes check and that the tests playing them aim at.
#pragma once

#include <array>

#include "engine/core/Geometry.h"

namespace game::fire {

// The burning city's five fires, and the patches of soot that the water power must reach.
inline constexpr std::array<engine::Vec2, 5> kFirePlaces{
    {{923, 285}, {829, 143}, {609, 279}, {216, 197}, {367, 136}}};
inline constexpr std::array<engine::Vec2, 19> kSootPlaces{{{84, 566},
                                                           {259, 562},
                                                           {438, 562},
                                                           {582, 474},
                                                           {773, 465},
                                                           {933, 464},
                                                           {88, 375},
                                                           {253, 375},
                                                           {438, 375},
                                                           {667, 269},
                                                           {876, 268},
                                                           {92, 80},
                                                           {273, 80},
                                                           {472, 80},
                                                           {666, 80},
                                                           {878, 80},
                                                           {94, 226},
                                                           {273, 226},
                                                           {469, 226}}};
// The spots in the bowl where the fish food must fall.
inline constexpr std::array<engine::Vec2, 15> kFoodSpots{{{433, 362},
                                                          {390, 341},
                                                          {391, 340},
                                                          {377, 386},
                                                          {391, 433},
                                                          {434, 405},
                                                          {470, 429},
                                                          {480, 387},
                                                          {485, 337},
                                                          {528, 355},
                                                          {519, 398},
                                                          {580, 398},
                                                          {603, 342},
                                                          {621, 405},
                                                          {606, 447}}};
// The hot dogs' sauce: three places on each, from right to left.
inline constexpr std::array<engine::Vec2, 9> kSaucePlaces{{{814, 430},
                                                           {770, 431},
                                                           {716, 431},
                                                           {522, 429},
                                                           {572, 431},
                                                           {464, 431},
                                                           {318, 429},
                                                           {270, 430},
                                                           {218, 430}}};

}  // namespace game::fire
