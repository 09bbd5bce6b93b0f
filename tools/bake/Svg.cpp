/*
 * Rewrites parts of a parsed SVG tree in place, or copies one element out of it into a new
 * document. Paint is looked up as in CSS: a style declaration beats an attribute, and a missing
 * value comes from the nearest ancestor that has one. New paint therefore goes at the end of a
 * style, where it wins over what stands before it.
 */
#include "tools/bake/Svg.h"

#include <fmt/format.h>

#include <cmath>
#include <sstream>
#include <utility>

#include "tools/bake/Sheet.h"
#include "tools/bake/Text.h"

namespace bake {
namespace {

bool isContainer(pugi::xml_node node) {
    const std::string_view name = node.name();
    return name == "g" || name == "svg";
}

// The last declaration wins: fill="red" with the style "fill:blue;fill:green" gives green. The
// result is empty if neither sets the property.
std::string ownProperty(pugi::xml_node node, const char* name) {
    std::string value = node.attribute(name).value();
    for (const auto& declaration : parseDeclarations(node.attribute("style").value())) {
        if (declaration.first == name) value = declaration.second;
    }
    return value;
}

std::string inheritedProperty(pugi::xml_node node, const char* name, const char* initial) {
    for (; node; node = node.parent()) {
        if (auto value = ownProperty(node, name); !value.empty()) return value;
    }
    return initial;
}

// Joins the texts as they are, so a style that is already there must end in a semicolon.
void appendStyle(pugi::xml_node node, const std::string& style) {
    setAttribute(node, "style", node.attribute("style").value() + style);
}

// How much the scale() calls in a transform enlarge things.
double scaleOf(std::string_view transform) {
    constexpr std::string_view kScale = "scale(";
    double scale = 1;
    for (size_t at = 0; (at = transform.find(kScale, at)) != transform.npos;) {
        at += kScale.size();
        const auto factors = toNumbers(transform.substr(at, transform.find(')', at) - at));
        // The geometric mean of both axes: scale(2,8) counts as 4. With a single factor, front and
        // back are the same number, so scale(3) counts as 3.
        if (!factors.empty()) scale *= std::sqrt(std::abs(factors.front() * factors.back()));
    }
    return scale > 0 ? scale : 1;
}

// `width` is in the units outside the node. Dividing by the node's own scale keeps the drawn width
// the same: 4 becomes 2 inside a scale(2).
void widen(pugi::xml_node node, double width, const std::string& color) {
    width /= scaleOf(node.attribute("transform").value());
    if (isContainer(node)) {
        for (auto child = node.first_child(); child;) {
            // Steps on before the child may be removed, since a removed node has no next sibling
            // to ask for.
            const auto current = std::exchange(child, child.next_sibling());
            if (parseNumber(ownProperty(current, "opacity")).value_or(1) < 1) {
                node.remove_child(current);
            } else {
                widen(current, width, color);
            }
        }
        return;
    }
    const std::string stroke = inheritedProperty(node, "stroke", "none");
    const bool filled = inheritedProperty(node, "fill", "black") != "none";
    if (!filled && stroke == "none") return;
    const double own = stroke == "none" ? 0 : std::atof(inheritedProperty(node, "stroke-width", "1").c_str());
    // A stroke is centred on its path, so growing by `width` on both sides takes twice that. With
    // a width of 2, an own stroke of 3 becomes 7. If it has the outline's colour already, it is
    // not added to: a filled shape gets max(3, 4) = 4, an unfilled one keeps 3.
    const double total = stroke == color ? std::max(own, filled ? 2 * width : 0) : own + 2 * width;
    appendStyle(node, fmt::format("fill:{};stroke:{};stroke-width:{};stroke-linejoin:round;",
                                  filled ? color : "none", color, formatNumber(total)));
}

}  // namespace

std::string Box::text() const {
    return fmt::format("{} {} {} {}", x, y, width, height);
}

std::string toText(pugi::xml_node node) {
    std::ostringstream text;
    node.print(text, "", pugi::format_raw);
    return std::move(text).str();
}

void setAttribute(pugi::xml_node node, const char* name, const std::string& value) {
    (node.attribute(name) ? node.attribute(name) : node.append_attribute(name)).set_value(value.c_str());
}

pugi::xml_node wrap(pugi::xml_node node) {
    auto group = node.parent().insert_child_before("g", node);
    group.append_move(node);
    return group;
}

pugi::xml_node wrapChildren(pugi::xml_node node) {
    // The group starts as the first child and takes in its next sibling until none is left, which
    // keeps the order.
    auto group = node.prepend_child("g");
    while (group.next_sibling()) group.append_move(group.next_sibling());
    return group;
}

void flattenGroups(pugi::xml_node parent) {
    // A nested group moves up to the parent and is found by a later round. The outer transform is
    // written first, as it applies last; the group's other attributes are dropped.
    while (auto group = parent.find_child(isContainer)) {
        while (auto child = group.first_child()) {
            const auto both = fmt::format("{} {}", group.attribute("transform").value(),
                                          child.attribute("transform").value());
            if (!trim(both).empty()) setAttribute(child, "transform", both);
            parent.insert_move_before(child, group);
        }
        parent.remove_child(group);
    }
}

void outline(pugi::xml_node group, double width, const std::string& color) {
    // The children are wrapped first so that one copy takes them all. It goes in front of the
    // originals, and what comes first in SVG is painted first.
    auto behind = group.prepend_copy(wrapChildren(group));
    for (const auto child : behind.children()) widen(child, width, color);
}

std::string isolate(pugi::xml_node element, bool inPlace) {
    const auto source = element.root().first_child();
    std::vector<pugi::xml_node> ancestors;
    for (auto node = element.parent(); node && node != source; node = node.parent()) {
        ancestors.insert(ancestors.begin(), node);
    }

    pugi::xml_document drawing;
    auto parent = drawing.append_child("svg");
    // Paint such as a gradient refers to the defs by id, so they have to come along.
    parent.append_copy(source.child("defs"));
    for (const auto ancestor : ancestors) {
        // An ancestor that does not draw its content, such as a <defs>, would hide the element; a
        // <g> shows it.
        parent = parent.append_child(inPlace ? ancestor.name() : "g");
        for (const auto attribute : ancestor.attributes()) parent.append_copy(attribute);
        if (inPlace) continue;
        for (const auto name : {"transform", "data-fit"}) parent.remove_attribute(name);
        // Style beats attributes, so this cancels the copied ones whichever way they were written.
        appendStyle(parent, "clip-path:none;mask:none;filter:none;opacity:1;");
    }
    parent.append_copy(element);
    return toText(drawing);
}

}  // namespace bake
