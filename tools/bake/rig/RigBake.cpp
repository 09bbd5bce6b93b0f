/*
 * Bakes a rig: bones and animations come from the script, slots and pictures from the drawing.
 * Reading only gathers text and numbers; the drawing work waits until a job runs. The builder then
 * adds bones, declares slots, compiles animations, renders each piece to its own image and packs
 * the images into one page. Pieces and images are kept in two lists with matching indexes, so that
 * packed regions find their way back to the pieces. Those steps depend on each other and can't be
 * reordered freely.
 */
#include "tools/bake/rig/RigBake.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "tools/bake/Expand.h"
#include "tools/bake/Sources.h"
#include "tools/bake/Text.h"
#include "tools/bake/rig/Atlas.h"
#include "tools/bake/rig/RigAnimations.h"
#include "tools/bake/rig/RigDrawing.h"

namespace bake {
namespace {

using engine::Vec2;

struct Cutout {
    Box box;  // in the drawing
    Image image;
};

// Rounds the area up to whole pixels and widens the box to match, so a pixel stays exactly one
// unit wide. An area 10 wide at unit 0.3 becomes 34 pixels and a box 10.2 wide. The small
// subtraction stops a rounding error from adding a pixel, and an area thinner than a pixel still
// gets one.
Cutout draw(const std::string& svg, const Box& area, double unit) {
    const int width = std::max(1, static_cast<int>(std::ceil(area.width / unit - 1e-6)));
    const int height = std::max(1, static_cast<int>(std::ceil(area.height / unit - 1e-6)));
    const Box box{area.x, area.y, width * unit, height * unit};
    return {box, renderSvg(svg, box, width, height)};
}

// Turns a box counted in pixels of a cutout back into drawing coordinates.
Box placeOf(const Box& pixels, const Cutout& within, double unit) {
    return {within.box.x + pixels.x * unit, within.box.y + pixels.y * unit, pixels.width * unit,
            pixels.height * unit};
}

// Boxes that don't meet give a negative width or height here, not an empty box at zero.
Box overlap(const Box& a, const Box& b) {
    const double x = std::max(a.x, b.x);
    const double y = std::max(a.y, b.y);
    return {x, y, std::min(a.x + a.width, b.x + b.width) - x, std::min(a.y + a.height, b.y + b.height) - y};
}

// The ink and one clear pixel round it, which keeps the edges smooth when the picture turns.
std::optional<Cutout> trimmed(const std::string& svg, const Box& view, double unit) {
    // Most pieces are a small part of the drawing: a coarse look finds which.
    const double coarseUnit = 6 * unit;
    const Cutout coarse = draw(svg, view, coarseUnit);
    const Box found = coarse.image.inkBox();
    // The coarse box is grown by two coarse pixels because its edges are only roughly known, then
    // cut back to the view. Ink too thin to show in the coarse look still gets a chance: the whole
    // view is drawn finely before the piece counts as empty.
    const Cutout fine =
        draw(svg, found.empty() ? view : overlap(view, placeOf(found.grown(2), coarse, coarseUnit)), unit);

    const Box ink = fine.image.inkBox();
    if (ink.empty()) return std::nullopt;
    const int width = static_cast<int>(ink.width);
    const int height = static_cast<int>(ink.height);
    Image image(width + 2, height + 2);
    for (int y = 0; y < height; ++y) {
        std::copy_n(&fine.image.at(static_cast<int>(ink.x), static_cast<int>(ink.y) + y), width,
                    &image.at(1, y + 1));
    }
    // The box grows by the same one pixel per side as the image did, so box and image still match.
    return Cutout{placeOf(ink.grown(1), fine, unit), std::move(image)};
}

// Holds references into the source, which must outlive the builder.
class RigBuilder {
public:
    explicit RigBuilder(const RigSource& source) : source_(source), script_(source.script) {}

    BakedRig build() {
        for (const BoneSource& bone : script_.bones) addBone(bone);
        const std::vector<DrawnSlot> slots = splitDrawing(source_.svg);
        if (slots.empty()) throw Error("the drawing has no data-slot");
        for (const DrawnSlot& slot : slots) declare(slot);
        // Before the slow part, so that a typing slip is reported at once.
        rig_.animations = compileAnimations(script_, rig_);

        // Painting starts only when all slots, pictures and skins are declared. It sizes lists by
        // the number of skins and keeps pointers to pieces, which would dangle if slots or
        // pictures were added later.
        for (std::size_t slot = 0; slot < slots.size(); ++slot) {
            for (std::size_t picture = 0; picture < slots[slot].pictures.size(); ++picture) {
                paint(slots[slot].pictures[picture], rig_.slots[slot].pictures[picture]);
            }
        }
        Atlas atlas = packAtlas(images_);
        for (std::size_t i = 0; i < pieces_.size(); ++i) pieces_[i]->region = atlas.regions[i];
        rig_.page = source_.pageFile();
        rig_.pageSize = {static_cast<float>(atlas.page.width), static_cast<float>(atlas.page.height)};
        return {writeRig(rig_), std::move(atlas.page)};
    }

private:
    void addBone(const BoneSource& bone) {
        // Pivots are in drawing coordinates, while a bone's setup position is relative to its
        // parent. With a parent pivot of (100, 200), a pivot of (130, 180) and a move of (5, 0),
        // the offset given to toRig is (35, -20). The parent's own move is left out, since the
        // child follows its parent anyway. The turn changes sign because y runs down in the
        // drawing and up in the rig.
        const Vec2 from = bone.parent == engine::kNoParent ? bone.pivot : script_.bones[bone.parent].pivot;
        rig_.bones.push_back({bone.name, bone.parent});
        rig_.setup.bones.push_back({script_.toRig(bone.pivot + bone.move - from), -bone.turn, bone.scale});
    }

    void declare(const DrawnSlot& drawn) {
        engine::SlotData& slot = rig_.slots.emplace_back(drawn.name);
        for (const DrawnPicture& picture : drawn.pictures) {
            slot.pictures.push_back({picture.name});
            for (const auto& [skin, pieces] : picture.piecesBySkin) {
                // Skins are numbered in the order they are first met, and that number later
                // indexes piecesBySkin.
                if (!rig_.findSkin(skin)) rig_.skins.push_back(skin);
            }
        }
        const auto shown =
            drawn.shown == "none" ? engine::kNoPicture : engine::indexOfName(slot.pictures, drawn.shown);
        if (!shown) throw Error(fmt::format("slot \"{}\" has no picture \"{}\"", drawn.name, drawn.shown));
        rig_.setup.slots.push_back({.alpha = drawn.alpha, .picture = *shown});
    }

    void paint(const DrawnPicture& drawn, engine::SlotPicture& picture) {
        picture.piecesBySkin.resize(rig_.skins.size());
        for (std::size_t skin = 0; skin < rig_.skins.size(); ++skin) {
            auto own = drawn.piecesBySkin.find(rig_.skins[skin]);
            // A skin without its own version of the picture gets the default skin's pieces,
            // painted again as pieces of its own. If the default has none either, the list stays
            // empty.
            if (own == drawn.piecesBySkin.end())
                own = drawn.piecesBySkin.find(rig_.skins[engine::kDefaultSkin]);
            if (own == drawn.piecesBySkin.end()) continue;
            std::vector<engine::Piece>& pieces = picture.piecesBySkin[skin];
            for (const DrawnPiece& piece : own->second) paint(piece, drawn.name, pieces);
            // Pointers are taken only after the list is full, because push_back may move its
            // elements. The order is the one in which the images were added.
            for (engine::Piece& piece : pieces) pieces_.push_back(&piece);
        }
    }

    void paint(const DrawnPiece& drawn, const std::string& picture, std::vector<engine::Piece>& pieces) {
        const auto bone = rig_.findBone(drawn.bone);
        if (!bone) throw Error(fmt::format("\"{}\" is on the unknown bone \"{}\"", picture, drawn.bone));
        if (drawn.raster <= 0) throw Error(fmt::format("\"{}\" needs a data-raster above 0", picture));
        auto cutout = cutOut(drawn);
        // Without ink neither a piece nor an image is added, which keeps the two lists in step.
        if (!cutout) return;

        const Box& box = cutout->box;
        const auto toBone = [&](double x, double y) {
            return script_.toRig(Vec2{static_cast<float>(x), static_cast<float>(y)} -
                                 script_.bones[*bone].pivot);
        };
        // The drawing's bottom left and top right corners become the rectangle's, as y flips on
        // the way.
        pieces.push_back({*bone, engine::Rect::between(toBone(box.x, box.y + box.height),
                                                       toBone(box.x + box.width, box.y))});
        images_.push_back(std::move(cutout->image));
    }

    std::optional<Cutout> cutOut(const DrawnPiece& drawn) const {
        // Drawing units per pixel. A data-raster of 2, a script raster of 1 and a scale of 0.5
        // give one pixel per drawing unit.
        const double unit = 1 / (drawn.raster * script_.raster * script_.scale);
        if (!drawn.box) return trimmed(drawn.svg, source_.view, unit);
        const auto pixels = [&](double side) { return static_cast<int>(std::ceil(side / unit)); };
        // A fixed box is kept as it is, with its clear margins, and yields a piece even when
        // nothing is inked in it.
        return Cutout{*drawn.box,
                      renderSvg(drawn.svg, *drawn.box, pixels(drawn.box->width), pixels(drawn.box->height))};
    }

    const RigSource& source_;
    const RigScript& script_;
    engine::SkeletonData rig_;
    // In step with each other.
    std::vector<engine::Piece*> pieces_;
    std::vector<Image> images_;
};

}  // namespace

RigSource readRig(const fs::path& file, Sheets& sheets) {
    RigScript script = parseRigScript(file, sheets.folder());
    const Sheet& sheet = sheets.load(fs::relative(script.drawing, sheets.folder()));
    // The viewBox may hold placeholders, so the sheet's scope is filled in before the numbers are
    // read.
    const auto view = toNumbers(substitute(sheet.root().attribute("viewBox").value(), sheet.scope));
    if (view.size() != 4 || view[2] <= 0 || view[3] <= 0) {
        throw Error(fmt::format("{} needs a viewBox", sheet.name.string()));
    }
    return {file.stem(),
            std::move(script),
            expand(sheets, sheet, sheet.root()),
            {view[0], view[1], view[2], view[3]}};
}

BakedRig bakeRig(const RigSource& source) {
    return RigBuilder(source).build();
}

Jobs planRig(const Source& source) {
    const RigSource rig = readRig(source.path, source.sheets);
    const std::string json = rig.name + ".json";
    const std::string atlas = rig.name + ".atlas";
    // Captures copies, so the job doesn't depend on this call's locals when it runs.
    const auto make = [=](const fs::path& folder) {
        const BakedRig baked = bakeRig(rig);
        writeFile(folder / json, baked.texts.json);
        writeFile(folder / atlas, baked.texts.atlas);
        writePng(folder / rig.pageFile(), baked.page);
    };
    // Holds the inputs that bakeRig works from, so a change to the name, view, script or expanded
    // drawing changes the recipe too.
    const auto recipe = fmt::format("rig 1 {} {} {} {}", rig.name, rig.view.text(), rig.script.text, rig.svg);
    return {{{json, atlas, rig.pageFile()}, recipe, make}};
}

}  // namespace bake
