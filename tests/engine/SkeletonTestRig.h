// A small rig for the skeleton node's tests: a body on the root, and an arm whose hand holds a picture. The
// atlas page is four red texels beside four blue ones.
#pragma once

#include <string_view>

namespace engine {

constexpr std::string_view kRigAtlas =
    R"({"page": "rig.png", "size": [8, 4], "regions": {"red": [0, 0, 4, 4], "blue": [4, 0, 4, 4]}})";

constexpr std::string_view kRigJson = R"({
  "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "position": [10, 0]},
            {"name": "hand", "parent": "arm", "position": [20, 0]}],
  "skins": ["Winter"],
  "slots": [
    {"name": "body", "picture": "body", "pictures": [
      {"name": "body", "pieces": [{"bone": "root", "region": "red", "box": [-16, -8, 32, 16]}]}]},
    {"name": "Shoes/left", "picture": "shoe", "pictures": [
      {"name": "shoe", "pieces": [{"bone": "root", "region": "blue", "box": [-12, -8, 8, 4]}]}]},
    {"name": "Shoes/right", "picture": "shoe", "pictures": [
      {"name": "shoe", "pieces": [{"bone": "root", "region": "blue", "box": [4, -8, 8, 4]}]}]},
    {"name": "hand", "picture": "open", "pictures": [
      {"name": "open", "pieces": [{"bone": "hand", "region": "blue", "box": [0, -4, 8, 8]}],
       "skins": [{"name": "Winter", "pieces": [{"bone": "hand", "region": "blue", "box": [0, -4, 16, 8]}]}]},
      {"name": "fist", "pieces": [{"bone": "hand", "region": "red", "box": [0, -3, 6, 6]}]}]},
    {"name": "Crown/gold", "alpha": 0, "picture": "crown", "pictures": [
      {"name": "crown", "pieces": [{"bone": "root", "region": "blue", "box": [-4, 4, 8, 4]}]}]}],
  "animations": [
    {"name": "wave", "length": 1,
     "channels": [{"target": "arm", "property": "rotation", "curves": [[[0, 0], [1, 90, "linear"]]]}]},
    {"name": "fade", "length": 1,
     "channels": [{"target": "hand", "property": "alpha", "curves": [[[0, 0], [1, -1, "linear"]]]}]}]})";

}  // namespace engine
