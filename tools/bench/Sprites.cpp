// `bench sprites N`: a full-window picture and N blended sprites that move and turn, drawn by the engine's
// scene and renderer, against the same quads drawn by bare GL.
#include <fmt/core.h>

#include <cmath>
#include <memory>

#include "engine/render/Image.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "tools/bench/Bench.h"

namespace bench {
namespace {

using engine::Color;
using engine::Image;
using engine::Vec2;
using engine::Vertex;

constexpr int kWarmUpFrames = 60;
constexpr int kMeasuredFrames = 300;
constexpr int kSpriteSide = 64;

// The casts keep one byte: x / 4 fits up to a width of 1024 and y / 3 up to a height of 768,
// beyond which the colours would wrap round. Every texel is opaque.
Image backgroundPicture() {
    Image image(static_cast<int>(engine::kWindowSize.width), static_cast<int>(engine::kWindowSize.height));
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            image.pixels[static_cast<std::size_t>(y) * image.width + x] = {
                static_cast<std::uint8_t>(x / 4), static_cast<std::uint8_t>(y / 3), 160, 255};
        }
    }
    return image;
}

// A disc with a soft edge that touches the picture's sides, so that the whole square is drawn.
Image spritePicture() {
    Image image(kSpriteSide, kSpriteSide);
    const float radius = kSpriteSide / 2.f;
    for (int y = 0; y < kSpriteSide; ++y) {
        for (int x = 0; x < kSpriteSide; ++x) {
            // The half steps measure from the middle of the texel, which keeps the disc
            // symmetrical about the picture's centre.
            const float from = std::hypot(x + 0.5f - radius, y + 0.5f - radius);
            // Alpha falls from 0.9 to 0.1 over the outer 4 texels of the radius: at 30 from the
            // centre it is 0.5 * 0.8 + 0.1 = 0.5. It stays at 0.1 out in the corners, so no texel
            // of the square is wholly transparent.
            const float alpha = std::clamp((radius - from) / 4, 0.f, 1.f) * 0.8f + 0.1f;
            // Four times 63 is 252, so the colours fit in a byte for this side; a larger
            // kSpriteSide would make them wrap.
            image.pixels[static_cast<std::size_t>(y) * kSpriteSide + x] = engine::premultiplied(
                {250, static_cast<std::uint8_t>(4 * x), static_cast<std::uint8_t>(4 * y),
                 static_cast<std::uint8_t>(alpha * 255)});
        }
    }
    return image;
}

// Where sprite `index` stands, and how far it has turned, `frame` frames in. Every sprite stays wholly in
// the window, so that nothing is skipped for being out of sight.
struct Placement {
    Vec2 position;
    float degrees = 0;
};

// Depends on nothing but its two arguments, so the engine's sprites and the bare ones stand alike
// whenever their frame counts agree. The angle grows by 90 degrees a second: sprite 10 at frame 60
// has 370 + 90 = 460, which comes back as 100.
Placement placement(int index, int frame) {
    // Time is counted in frames, not read from a clock, so a slow machine draws the same pictures
    // as a fast one.
    const float time = frame / 60.f;
    const float phase = index * 2.39996f;
    // A turned square reaches half its diagonal from its centre, about 45.3 for a side of 64, and
    // the margin of 48 covers that at any angle.
    const float margin = kSpriteSide * 0.75f;
    const Vec2 half = engine::kWindowCentre - Vec2{margin, margin};
    return {engine::kWindowCentre +
                Vec2{half.x * std::sin(time * 0.7f + phase * 1.3f), half.y * std::cos(time * 0.9f + phase)},
            std::fmod(index * 37.f + time * 90.f, 360.f)};
}

// The scene and the renderer, as the game draws.
class EngineSprites {
public:
    // The window is held by reference and must outlive this object, and its GL context must exist
    // before the two textures are made.
    EngineSprites(engine::Window& window, int count)
        : window_(window),
          background_(new engine::Texture(backgroundPicture())),
          picture_(new engine::Texture(spritePicture())) {
        auto* scene = engine::make<engine::Scene>("sprites");
        // The backdrop is not put in sprites_, so frame() leaves it where it is.
        auto* backdrop = scene->addChild(engine::make<engine::Sprite>());
        backdrop->setTexture(background_);
        backdrop->setPosition(engine::kWindowCentre);
        for (int index = 0; index < count; ++index) {
            sprites_.push_back(scene->addChild(engine::make<engine::Sprite>()));
            sprites_.back()->setTexture(picture_);
        }
        engine::director().runWithScene(scene);
        // The only step taken: frame() places the sprites itself and then just draws.
        engine::director().step(0);
    }
    // This runs before the members are destroyed, so the director shuts down while both textures
    // are still held here.
    ~EngineSprites() { engine::director().shutDown(); }

    // Placing the sprites is part of the measured frame, as it is in BareSprites::frame.
    void frame() {
        for (std::size_t index = 0; index < sprites_.size(); ++index) {
            const Placement place = placement(static_cast<int>(index), frame_);
            sprites_[index]->setPosition(place.position);
            sprites_[index]->setRotation(place.degrees);
        }
        ++frame_;
        engine::director().draw(window_.pixelWidth(), window_.pixelHeight());
        window_.present();
        finishDrawing();
    }

private:
    engine::Window& window_;
    engine::Ref<engine::Texture> background_;
    engine::Ref<engine::Texture> picture_;
    // Plain pointers that keep no sprite alive, so they are good only as long as the scene's
    // children are.
    std::vector<engine::Sprite*> sprites_;
    int frame_ = 0;
};

// Appends two triangles for a rectangle given by its centre and half its width and height, turned
// about that centre.
void addQuad(std::vector<Vertex>& vertices, Vec2 centre, float degrees, Vec2 half, Color color) {
    // Clockwise, as the scene turns its nodes.
    const float radians = -engine::toRadians(degrees);
    // The rectangle's own axes after the turn. At 90 degrees across becomes (0, -half.x), so the
    // right side points down, which is a clockwise turn with y upwards.
    const Vec2 across{std::cos(radians) * half.x, std::sin(radians) * half.x};
    const Vec2 up{-std::sin(radians) * half.y, std::cos(radians) * half.y};
    // The picture's first row is at v = 0, so the bottom corners take v = 1 to keep it upright.
    const Vertex bottomLeft{centre - across - up, {0, 1}, color};
    const Vertex bottomRight{centre + across - up, {1, 1}, color};
    const Vertex topLeft{centre - across + up, {0, 0}, color};
    const Vertex topRight{centre + across + up, {1, 0}, color};
    // The triangles share the diagonal from bottom right to top left, and its corners are repeated
    // because there are no indices: six vertices a quad, so 1000 sprites make 6000.
    vertices.insert(vertices.end(), {bottomLeft, bottomRight, topLeft, topLeft, bottomRight, topRight});
}

// The same quads, placed by hand and drawn in two calls.
class BareSprites {
public:
    BareSprites(engine::Window& window, int count)
        : window_(window), count_(count), background_(backgroundPicture()), picture_(spritePicture()) {
        // The window's centre also serves as half its size, so the quad runs from 0 to twice the
        // centre. It never moves, so it is built once.
        addQuad(backdrop_, engine::kWindowCentre, 0, engine::kWindowCentre, {});
    }

    void frame() {
        // Clearing keeps the vector's memory, so later frames refill it without allocating.
        sprites_.clear();
        for (int index = 0; index < count_; ++index) {
            const Placement place = placement(index, frame_);
            addQuad(sprites_, place.position, place.degrees, {kSpriteSide / 2.f, kSpriteSide / 2.f}, {});
        }
        ++frame_;
        quads_.draw(window_.pixelWidth(), window_.pixelHeight(), background_.name(), backdrop_,
                    picture_.name(), sprites_);
        window_.present();
        finishDrawing();
    }

private:
    engine::Window& window_;
    int count_;
    BareTexture background_;
    BareTexture picture_;
    BareQuads quads_;
    std::vector<Vertex> backdrop_;
    std::vector<Vertex> sprites_;
    // Counted apart from the engine's frames, so both must be drawn equally often to show the same
    // placements.
    int frame_ = 0;
};

}  // namespace

void addSprites(CLI::App& program) {
    auto count = std::make_shared<int>(0);
    CLI::App* command = program.add_subcommand(
        "sprites", "A full-window picture and N blended 64 x 64 sprites, by the renderer and by bare GL");
    // Both ends are allowed; with 0 each side draws just the backdrop.
    command->add_option("N", *count, "How many sprites")->required()->check(CLI::Range(0, 100000));
    command->callback([count] {
        // Declared first so that it is destroyed last, after both drawers have let go of their
        // textures.
        const auto window = openWindow();
        EngineSprites scene(*window, *count);
        BareSprites bare(*window, *count);
        // The results come in the order of the two functions: the engine's time first, then bare
        // GL's, printed as the floor.
        const std::vector<double> milliseconds = millisecondsPerFrame(
            kWarmUpFrames, kMeasuredFrames, {[&] { scene.frame(); }, [&] { bare.frame(); }});
        fmt::print("sprites={} ms_per_frame={:.3f} floor_ms={:.3f}\n", *count, milliseconds[0],
                   milliseconds[1]);
    });
}

}  // namespace bench
