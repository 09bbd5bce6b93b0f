/*
 * Splits a layered SVG by its data-* attributes. One walk down the tree hands each element the
 * marks of its ancestors and files the shapes under their slots. Each slot then becomes pictures
 * by name and skin, and each picture becomes runs of neighbouring shapes that can share one image.
 * Every run is written out as a small SVG of its own, with the groups around its shapes copied so
 * that transforms and styles still apply.
 */
#include "tools/bake/rig/RigDrawing.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/skeleton/pose/SkeletonData.h"
#include "tools/bake/Image.h"
#include "tools/bake/Sheet.h"
#include "tools/bake/Text.h"

namespace bake {
namespace {

// What an element's data-* attributes, and those of its ancestors, say.
struct Marks {
    std::string slot;
    std::string picture;
    std::string skin = "Default";
    // Stays empty until a data-bone or data-slot is met; a slot without a bone above it rides the
    // bone of its own name.
    std::string bone;
    // The nearest element with a data-box, or null when the piece is to be trimmed to its ink.
    pugi::xml_node boxOwner;
    double raster = 1;

    // Box owners are compared only by whether there is one, as repeated groups are different
    // nodes. The first shape's owner then sets the box for the whole run.
    bool sharesPieceWith(const Marks& other) const {
        return bone == other.bone && raster == other.raster && !boxOwner == !other.boxOwner;
    }
};

struct Shape {
    pugi::xml_node node;
    Marks marks;
};

struct SlotShapes {
    std::string name;
    // The first element that names the slot; its data-alpha and data-show are the ones that count.
    pugi::xml_node node;
    std::vector<std::pair<std::string, std::string>> picturesAndSkins;
    std::vector<Shape> shapes;
};

bool isGroup(pugi::xml_node node) {
    const std::string_view name = node.name();
    return name == "g" || name == "svg";
}

// Builds a drawing of chosen shapes inside copies of the groups around them.
class Excerpt {
public:
    explicit Excerpt(pugi::xml_node sourceRoot) : sourceDefs_(sourceRoot.child("defs")) {
        // Ends the climb in copyOfGroup, which would otherwise go on past the root.
        copies_[sourceRoot] = document_.append_child("svg");
    }

    pugi::xml_node copyOfGroup(pugi::xml_node group) {
        // Shapes from one group share one copy of it, so a group's opacity or clip still acts on
        // them together.
        if (const auto known = copies_.find(group); known != copies_.end()) return known->second;
        // An owner of a data-box may be a plain shape. Its copy becomes a group with the same
        // attributes, so that a rectangle can go inside and follow its transform.
        auto copy = copyOfGroup(group.parent()).append_child(isGroup(group) ? group.name() : "g");
        for (const auto attribute : group.attributes()) copy.append_copy(attribute);
        return copies_[group] = copy;
    }

    // With just the definitions that it needs: a whole rig has hundreds.
    std::string text() {
        // Adds a new defs element on each call, so call this once, when the shapes are in.
        auto defs = document_.first_child().prepend_child("defs");
        std::string needs = toText(document_);
        // A definition comes after those that it refers to.
        for (auto each = sourceDefs_.last_child(); each; each = each.previous_sibling()) {
            // Going backwards, each definition taken adds its text to what is searched. If a shape
            // uses b and b refers to a, b is taken first and then a is found. The search is for
            // bare text, so an id such as "eye" is also found in "eyelid" and may bring in a
            // definition too many.
            if (needs.find(each.attribute("id").value()) != needs.npos)
                needs += toText(defs.prepend_copy(each));
        }
        return toText(document_);
    }

private:
    pugi::xml_node sourceDefs_;
    pugi::xml_document document_;
    std::map<pugi::xml_node, pugi::xml_node> copies_;
};

class Splitter {
public:
    explicit Splitter(const std::string& svg) {
        parseXml(document_, svg);
        applyFits(root());
        // Only groups directly under the root are walked, and marks on the root itself aren't
        // read.
        for (const auto child : root().children("g")) collect(child, {});
    }

    std::vector<DrawnSlot> slots() const {
        std::vector<DrawnSlot> slots;
        for (const SlotShapes& slot : slots_) slots.push_back(drawn(slot));
        return slots;
    }

private:
    pugi::xml_node root() const { return document_.document_element(); }

    // An outline repeats its group, so a slot or picture may turn up more than once.
    void collect(pugi::xml_node node, Marks marks) {
        if (const auto bone = node.attribute("data-bone")) marks.bone = bone.value();
        if (const auto skin = node.attribute("data-skin")) marks.skin = skin.value();
        // Rasters multiply on the way down: 1.5 inside 2 gives 3. The other marks replace what was
        // inherited.
        if (const auto raster = node.attribute("data-raster")) marks.raster *= toNumber(raster.value());
        if (node.attribute("data-box")) marks.boxOwner = node;
        if (const auto slot = node.attribute("data-slot")) {
            if (!marks.slot.empty()) {
                throw Error(fmt::format("slot \"{}\" is inside slot \"{}\"", slot.value(), marks.slot));
            }
            marks.slot = slot.value();
            if (marks.bone.empty()) marks.bone = marks.slot;
            if (!engine::indexOfName(slots_, marks.slot)) slots_.push_back({marks.slot, node});
        }
        // Shapes outside any slot match none and are dropped.
        if (const auto index = engine::indexOfName(slots_, marks.slot)) {
            SlotShapes& slot = slots_[*index];
            if (const auto picture = node.attribute("data-picture")) {
                marks.picture = picture.value();
                // Records the skin known at this element, which is why data-skin is read first.
                slot.picturesAndSkins.emplace_back(marks.picture, marks.skin);
            }
            if (!isGroup(node)) slot.shapes.push_back({node, marks});
        }
        // A shape is later copied whole, so its children needn't be visited.
        if (!isGroup(node)) return;
        for (const auto child : node.children()) {
            if (child.type() == pugi::node_element) collect(child, marks);
        }
    }

    DrawnSlot drawn(const SlotShapes& source) const {
        auto wanted = source.picturesAndSkins;
        // A slot without data-picture becomes one picture that bears the slot's name.
        if (wanted.empty()) wanted.emplace_back(source.name, Marks().skin);

        DrawnSlot slot{source.name,
                       static_cast<float>(toNumber(source.node.attribute("data-alpha").as_string("1"))),
                       source.node.attribute("data-show").as_string(wanted.front().first.c_str())};
        for (const auto& [name, skin] : wanted) {
            if (!engine::indexOfName(slot.pictures, name)) slot.pictures.push_back({name});
            auto& bySkin = slot.pictures[*engine::indexOfName(slot.pictures, name)].piecesBySkin;
            // Repeats of a picture and skin are skipped, since piecesOf has already gathered the
            // shapes of all of them.
            if (!bySkin.contains(skin)) bySkin[skin] = piecesOf(source, name, skin);
        }
        return slot;
    }

    std::vector<DrawnPiece> piecesOf(const SlotShapes& slot, const std::string& picture,
                                     const std::string& skin) const {
        std::vector<std::vector<Shape>> runs;
        for (const Shape& shape : slot.shapes) {
            const Marks& marks = shape.marks;
            // Shapes with no picture belong to every picture of the slot, in every skin.
            if (!marks.picture.empty() && (marks.picture != picture || marks.skin != skin)) continue;
            // Only neighbours are joined, to keep the layering. Shapes on arm, body and arm give
            // three pieces, not two.
            if (runs.empty() || !runs.back().back().marks.sharesPieceWith(marks)) runs.emplace_back();
            runs.back().push_back(shape);
        }

        std::vector<DrawnPiece> pieces;
        for (const auto& run : runs) {
            Excerpt excerpt(root());
            for (const Shape& shape : run) excerpt.copyOfGroup(shape.node.parent()).append_copy(shape.node);
            const Marks& marks = run.front().marks;
            pieces.push_back({marks.bone, excerpt.text(), fixedBox(marks.boxOwner), marks.raster});
        }
        return pieces;
    }

    // Finds where the box lands by drawing it, since any transforms may lie around it.
    std::optional<Box> fixedBox(pugi::xml_node owner) const {
        if (!owner) return std::nullopt;
        const auto numbers = toNumbers(owner.attribute("data-box").value());
        if (numbers.size() != 4 || numbers[2] <= 0 || numbers[3] <= 0) {
            throw Error(fmt::format("data-box=\"{}\" should be x y width height",
                                    owner.attribute("data-box").value()));
        }
        Excerpt excerpt(root());
        auto rect = excerpt.copyOfGroup(owner).append_child("rect");
        auto number = numbers.begin();
        for (const auto name : {"x", "y", "width", "height"}) rect.append_attribute(name) = *number++;
        // Restyles the rectangle and all the copied groups above it, so that no clip, mask or
        // opacity can hide part of the box. Transforms given as attributes stay: a box of "0 0 10
        // 20" moved by (5, 5) lands at 5, 5 with the same size. Only the excerpt changes, not the
        // drawing.
        for (auto node = rect; node.parent(); node = node.parent()) {
            setAttribute(
                node, "style",
                "fill:#000;fill-opacity:1;opacity:1;stroke:none;clip-path:none;mask:none;filter:none");
        }
        return inkBox(excerpt.text());
    }

    pugi::xml_document document_;
    std::vector<SlotShapes> slots_;
};

}  // namespace

std::vector<DrawnSlot> splitDrawing(const std::string& svg) {
    return Splitter(svg).slots();
}

}  // namespace bake
