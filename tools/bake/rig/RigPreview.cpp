/*
 * Draws baked rigs for people to look at, as strips of frames or as one large pose. The rig's
 * texts are parsed anew, so what is seen comes from the written form. A poser makes a fresh
 * skeleton for each moment, and the sheet then finds one view and zoom for all frames and paints
 * them cell by cell. The same poser also serves to report which parts of one animation are hidden
 * by another played over it.
 */
#include "tools/bake/rig/RigPreview.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/skeleton/pose/Animator.h"
#include "tools/bake/Canvas.h"

namespace bake {
namespace {

using engine::Rect;
using engine::Skeleton;
using engine::Transform;
using engine::Vec2;

constexpr float kLabelHeight = 18;
constexpr float kMargin = 8;
// Limits a sheet's width when no size is asked for.
constexpr float kStripWidth = 1900;
// The usual length in pixels of a frame's longer side, for strips and for a single pose.
constexpr int kFrameSide = 300;
constexpr int kPoseSide = 1000;

struct Frame {
    std::string label;
    Skeleton skeleton;
};

using Strip = std::vector<Frame>;

// Keeps a reference to the options, which must outlive it.
class Poser {
public:
    Poser(const BakedRig& rig, const PreviewOptions& options)
        : data_(
              std::make_shared<engine::SkeletonData>(engine::parseSkeleton(rig.texts.json, rig.texts.atlas))),
          options_(options) {}

    const engine::SkeletonData& data() const { return *data_; }

    const engine::Animation& animation(const std::string& name) const {
        if (const auto* found = data_->findAnimation(name)) return *found;
        throw Error(fmt::format("the rig has no animation \"{}\"", name));
    }

    // Starts from a new skeleton each time, so a frame doesn't depend on those posed before it. A
    // null animation leaves the setup pose, though the one in options.under still plays.
    Skeleton posed(const engine::Animation* playing, float time) const {
        Skeleton skeleton(data_);
        const auto skin = data_->findSkin(options_.skin);
        if (!skin) throw Error(fmt::format("the rig has no skin \"{}\"", options_.skin));
        skeleton.setSkin(*skin);
        for (const auto& text : options_.hide) setAlpha(skeleton, text, 0);
        // Comes after hiding, so a slot that matches both lists is shown.
        for (const auto& text : options_.show) setAlpha(skeleton, text, 1);

        engine::Animator animator;
        if (playing) animator.set(0, *playing, false);
        // Goes on the track above the main animation; hiddenUnder treats it as the upper one too.
        if (!options_.under.empty()) animator.set(1, animation(options_.under), true);
        animator.advance(time, skeleton);
        return skeleton;
    }

private:
    // Matches any part of a slot's name: "arm" also catches "forearm".
    void setAlpha(Skeleton& skeleton, const std::string& text, float alpha) const {
        for (std::size_t slot = 0; slot < data_->slots.size(); ++slot) {
            if (data_->slots[slot].name.find(text) != text.npos) skeleton.pose().slots[slot].alpha = alpha;
        }
    }

    std::shared_ptr<const engine::SkeletonData> data_;
    const PreviewOptions& options_;
};

Image tinted(const Image& page, const Rect& region, const engine::SlotPose& tint) {
    const auto times = [](uint8_t level, float factor) {
        // Factors are held between 0 and 1, so the result fits in a byte: 200 at 0.5 gives 100,
        // and at 1.5 stays 200.
        return static_cast<uint8_t>(std::lround(level * std::clamp(factor, 0.f, 1.f)));
    };
    Image image(static_cast<int>(region.width), static_cast<int>(region.height));
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const Pixel p = page.at(static_cast<int>(region.x) + x, static_cast<int>(region.y) + y);
            image.at(x, y) = {times(p.r, tint.red), times(p.g, tint.green), times(p.b, tint.blue),
                              times(p.a, tint.alpha)};
        }
    }
    return image;
}

// Draws one frame into its cell of the sheet.
class FramePainter {
public:
    // Rig coordinates have y upwards and the sheet has it downwards, hence the negative zoom. With
    // the view's left at -50, its top at 200, zoom 2 and a corner of (8, 18), the rig point (0,
    // 150) lands at (108, 118).
    FramePainter(cairo_t* context, Vec2 topLeft, const Rect& view, float zoom)
        : context_(context),
          view_(view),
          zoom_(zoom),
          toSheet_{{zoom, 0}, {0, -zoom}, topLeft + Vec2{-view.x, view.top()} * zoom} {}

    // Fills the whole cell, so it must come before everything else in the frame.
    void backdrop(const std::string& label) const {
        const Rect cell = toSheet_(view_);
        cairo_set_source_rgb(context_, 0.80, 0.87, 0.92);
        cairo_rectangle(context_, cell.x, cell.y, cell.width, cell.height);
        cairo_fill(context_);
        cairo_set_source_rgb(context_, 0, 0, 0);
        text(cell.origin() + Vec2{0, -4}, label);
    }

    void pictures(const Skeleton& skeleton, const Image& page) const {
        // Slots are painted in order, later ones over earlier ones.
        for (int slot = 0; slot < std::ssize(skeleton.data().slots); ++slot) {
            if (!skeleton.isDrawn(slot)) continue;
            for (const engine::Piece& piece : skeleton.piecesOf(slot)) {
                // Maps the image's top left pixel to the box's top left corner and turns y over. A
                // box 20 wide with a region of 40 pixels gives 0.5 units per pixel.
                const Transform pixelsToBone{{piece.box.width / piece.region.width, 0},
                                             {0, -piece.box.height / piece.region.height},
                                             {piece.box.x, piece.box.top()}};
                // Read from the right: pixels to bone, bone to world, world to sheet.
                picture(tinted(page, piece.region, skeleton.pose().slots[slot]),
                        toSheet_ * skeleton.bone(piece.bone).world * pixelsToBone);
            }
        }
    }

    void axes() const {
        constexpr float kLeastSpacing = 45;
        // Doubles until the lines are far enough apart to read. At zoom 0.5 the step goes from 25
        // to 50 to 100, which is 50 pixels on the sheet.
        float step = 25;
        while (step * zoom_ < kLeastSpacing) step *= 2;
        const auto rule = [&](float value, Vec2 from, Vec2 to) {
            // The zero line is stronger than the rest. Steps are whole multiples of 25, so the
            // comparison with zero can be exact.
            cairo_set_source_rgba(context_, 0, 0.1, 0.5, value == 0 ? 0.8 : 0.22);
            line(toSheet_(from), toSheet_(to));
            cairo_set_source_rgb(context_, 0, 0.1, 0.5);
            text(toSheet_(from) + Vec2{2, -2}, std::to_string(std::lround(value)));
        };
        // Starts at the first multiple of the step inside the view: from -130 with a step of 50,
        // that is -100.
        for (float x = std::ceil(view_.x / step) * step; x < view_.right(); x += step) {
            rule(x, {x, view_.y}, {x, view_.top()});
        }
        for (float y = std::ceil(view_.y / step) * step; y < view_.top(); y += step) {
            rule(y, {view_.x, y}, {view_.right(), y});
        }
    }

    void bones(const Skeleton& skeleton, bool named) const {
        cairo_set_source_rgb(context_, 0.75, 0, 0);
        for (int index = 0; index < std::ssize(skeleton.data().bones); ++index) {
            const engine::BoneData& bone = skeleton.data().bones[index];
            const Vec2 place = skeleton.bone(index).worldPosition();
            const Vec2 mark = toSheet_(place);
            // A bone without a parent gets only its dot.
            if (bone.parent != engine::kNoParent)
                line(toSheet_(skeleton.bone(bone.parent).worldPosition()), mark);
            cairo_arc(context_, mark.x, mark.y, 3, 0, engine::toRadians(360));
            cairo_fill(context_);
            // The numbers are the bone's world position in rig units, not its place on the sheet.
            if (named) text(mark + Vec2{5, 4}, fmt::format("{} {:.0f},{:.0f}", bone.name, place.x, place.y));
        }
    }

private:
    void picture(const Image& image, const Transform& transform) const {
        // A bone scaled to nothing gives such a transform. Cairo would go into an error state on
        // it and ignore all later drawing.
        if (!transform.invertible()) return;
        const auto& [xAxis, yAxis, origin] = transform;
        const cairo_matrix_t matrix{xAxis.x, xAxis.y, yAxis.x, yAxis.y, origin.x, origin.y};
        // Keeps the transform and source from leaking into what is drawn next.
        cairo_save(context_);
        cairo_transform(context_, &matrix);
        cairo_set_source_surface(context_, Canvas(image).surface(), 0, 0);
        cairo_paint(context_);
        cairo_restore(context_);
    }

    void line(Vec2 from, Vec2 to) const {
        cairo_set_line_width(context_, 1);
        cairo_move_to(context_, from.x, from.y);
        cairo_line_to(context_, to.x, to.y);
        cairo_stroke(context_);
    }

    void text(Vec2 place, const std::string& words) const {
        cairo_move_to(context_, place.x, place.y);
        cairo_show_text(context_, words.c_str());
        // Showing text leaves a current point behind, and the next arc would be joined to it by a
        // line.
        cairo_new_path(context_);
    }

    cairo_t* context_;
    Rect view_;
    float zoom_;
    Transform toSheet_;
};

// All frames share one view, so that movement shows.
Rect viewOf(const std::vector<Strip>& strips) {
    // Needs at least one strip with one frame.
    Rect all = strips.front().front().skeleton.bounds();
    for (const Strip& strip : strips) {
        for (const Frame& frame : strip) all = all.united(frame.skeleton.bounds());
    }
    // The constant part keeps the view from having no size, which sheetOf divides by. Bounds of
    // 100 by 200 get a margin of 7 and become 114 by 214.
    const float margin = 1 + 0.03f * std::max(all.width, all.height);
    return Rect::around(all.centre(), {all.width + 2 * margin, all.height + 2 * margin});
}

// Columns are counted from the first strip, so the strips should have equal lengths.
Image sheetOf(const std::vector<Strip>& strips, const Image& page, const PreviewOptions& options,
              int usualSide) {
    const Rect view = viewOf(strips);
    const auto columns = static_cast<float>(strips.front().size());
    float zoom =
        static_cast<float>(options.size ? options.size : usualSide) / std::max(view.width, view.height);
    // A long strip shrinks to fit. With 20 columns each frame gets 1900 / 20 - 8 = 87 pixels, so a
    // view 114 wide is drawn at about 0.76. A size given in the options is kept, however wide the
    // sheet becomes.
    if (!options.size) zoom = std::min(zoom, (kStripWidth / columns - kMargin) / view.width);
    // Rounded up so that every frame starts on a whole pixel.
    const Vec2 cell{std::ceil(view.width * zoom) + kMargin, std::ceil(view.height * zoom) + kLabelHeight};

    const Canvas sheet(static_cast<int>(cell.x * columns + kMargin),
                       static_cast<int>(cell.y * static_cast<float>(strips.size()) + kMargin));
    cairo_t* context = sheet.context();
    cairo_set_source_rgb(context, 1, 1, 1);
    cairo_paint(context);
    cairo_select_font_face(context, "Noto Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(context, 12);

    // The top left of the frame's view; the label goes in the space above it.
    Vec2 corner{kMargin, kLabelHeight};
    for (const Strip& strip : strips) {
        for (const Frame& frame : strip) {
            const FramePainter painter(context, corner, view, zoom);
            painter.backdrop(frame.label);
            painter.pictures(frame.skeleton, page);
            if (options.axes) painter.axes();
            // Names are written only when the strip has a single frame.
            if (options.bones) painter.bones(frame.skeleton, strip.size() == 1);
            corner.x += cell.x;
        }
        corner = {kMargin, corner.y + cell.y};
    }
    return sheet.image();
}

std::vector<std::string> stripNames(const Poser& poser, const PreviewOptions& options) {
    std::vector<std::string> names = options.animations;
    // No chosen animations means all of the rig's.
    if (names.empty()) {
        for (const auto& animation : poser.data().animations) names.push_back(animation.name);
    }
    if (names.empty()) throw Error("the rig has no animations");
    return names;
}

}  // namespace

Image filmStrips(const BakedRig& rig, const PreviewOptions& options) {
    const Poser poser(rig, options);
    const std::vector<std::string> names = stripNames(poser, options);

    std::vector<Strip> strips;
    for (const std::string& name : names) {
        const engine::Animation& animation = poser.animation(name);
        Strip& strip = strips.emplace_back();
        for (int frame = 0; frame < options.frames; ++frame) {
            // Divides the length by the number of frames, so the end itself isn't drawn: 8 frames
            // of a 2 second animation run from 0 to 1.75. There must be at least one frame, or
            // viewOf has nothing to start from.
            const float time =
                animation.length * static_cast<float>(frame) / static_cast<float>(options.frames);
            // The first frame carries the animation's name in place of its time, which is 0.
            strip.push_back({frame == 0 ? name : fmt::format("{:.2f}", time), poser.posed(&animation, time)});
        }
    }
    return sheetOf(strips, rig.page, options, kFrameSide);
}

std::vector<std::string> hiddenUnder(const BakedRig& rig, const PreviewOptions& options) {
    if (options.under.empty()) return {};
    const Poser poser(rig, options);
    const engine::Animation& above = poser.animation(options.under);
    std::vector<std::string> lines;
    for (const std::string& name : stripNames(poser, options)) {
        const auto hidden = engine::hiddenBeneath(poser.animation(name), 0, above, 0, poser.data().setup);
        if (hidden.empty()) continue;
        std::string line = fmt::format("\"{}\" hides of \"{}\":", options.under, name);
        for (const engine::Keyed& keyed : hidden) line += " " + poser.data().nameOf(keyed) + ",";
        // Each name was added with a comma, and the list isn't empty here, so the last character
        // is a comma to replace.
        line.back() = '.';
        lines.push_back(std::move(line));
    }
    return lines;
}

Image singlePose(const BakedRig& rig, const PreviewOptions& options) {
    const Poser poser(rig, options);
    // Only the first chosen animation is used. The pointer leads into the poser's data and is good
    // as long as the poser lives.
    const auto* animation =
        options.animations.empty() ? nullptr : &poser.animation(options.animations.front());
    const Skeleton skeleton = poser.posed(animation, options.time);
    const Rect box = skeleton.bounds();
    const auto label =
        fmt::format("{}: x {:.0f} to {:.0f}, y {:.0f} to {:.0f}", animation ? animation->name : "setup",
                    box.x, box.right(), box.y, box.top());
    // One strip of one frame, which also makes sheetOf name the bones when they are asked for.
    return sheetOf({{{label, skeleton}}}, rig.page, options, kPoseSide);
}

}  // namespace bake
