// Edits to SVG that has been expanded already, and so has no uses, classes or variables left.
#pragma once

#include <pugixml.hpp>
#include <string>

namespace bake {

// A rectangle in a drawing's own units; y points down.
struct Box {
    double x = 0, y = 0, width = 0, height = 0;

    bool empty() const { return width <= 0 || height <= 0; }
    Box grown(double by) const { return {x - by, y - by, width + 2 * by, height + 2 * by}; }
    // As in a viewBox.
    std::string text() const;
};

std::string toText(pugi::xml_node node);
void setAttribute(pugi::xml_node node, const char* name, const std::string& value);

// These put a new <g> round the node, or round its children, and return it.
pugi::xml_node wrap(pugi::xml_node node);
pugi::xml_node wrapChildren(pugi::xml_node node);

// Replaces the groups under a node by their shapes, as a <clipPath> demands.
void flattenGroups(pugi::xml_node parent);

// Draws a widened copy of the group's solid shapes behind them.
void outline(pugi::xml_node group, double width, const std::string& color);

// One element of an expanded drawing as a drawing of its own. `inPlace` keeps its ancestors' transforms,
// clips and opacity; without it, only the paint that it inherits is kept.
std::string isolate(pugi::xml_node element, bool inPlace);

}  // namespace bake
