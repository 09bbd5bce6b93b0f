// A small character for the kit's tests: a bone "hair2" that an animation moves, turns and stretches,
// clothing slots named as the dress-up level names them, and an animation that hides a slot.
#pragma once

#include <string_view>

namespace game {

constexpr std::string_view kRigAtlas =
    R"({"page": "rig.png", "size": [8, 4], "regions": {"red": [0, 0, 4, 4], "blue": [4, 0, 4, 4]}})";

constexpr std::string_view kRigJson = R"({
  "bones": [{"name": "root"}, {"name": "hair2", "parent": "root", "position": [300, 400]}],
  "slots": [
    {"name": "body", "picture": "body", "pictures": [
      {"name": "body", "pieces": [{"bone": "root", "region": "red", "box": [-16, -8, 32, 16]}]}]},
    {"name": "Shoes/water_1_0009_1", "picture": "shoe", "pictures": [
      {"name": "shoe", "pieces": [{"bone": "root", "region": "blue", "box": [-12, -8, 8, 4]}]}]},
    {"name": "Shoes/right", "picture": "shoe", "pictures": [
      {"name": "shoe", "pieces": [{"bone": "root", "region": "blue", "box": [4, -8, 8, 4]}]}]},
    {"name": "Bottoms/skirt", "picture": "skirt", "pictures": [
      {"name": "skirt", "pieces": [{"bone": "root", "region": "red", "box": [-8, -4, 16, 4]}]}]}],
  "animations": [
    {"name": "Idle", "length": 1, "channels": []},
    {"name": "swing", "length": 1, "channels": [
      {"target": "hair2", "property": "rotation", "curves": [[[0, 0], [1, 90, "linear"]]]},
      {"target": "hair2", "property": "scaleX", "curves": [[[0, 0], [1, 2, "linear"]]]},
      {"target": "hair2", "property": "x", "curves": [[[0, 0], [1, 100, "linear"]]]}]},
    {"name": "hide", "length": 1, "channels": [
      {"target": "Bottoms/skirt", "property": "alpha", "curves": [[[0, -1], [1, -1, "linear"]]]}]}]})";

}  // namespace game
