// A picture on the graphics card. One texel is one design unit.
#pragma once

#include <chrono>
#include <future>
#include <optional>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/render/Image.h"

namespace engine {

// A decoded picture, with what the renderer needs to know of its texels. Made off the main thread.
struct DecodedPicture {
    std::optional<Image> image;
    Rect ink;
    bool opaque = false;

    // Nothing in it, when decoding failed.
    static DecodedPicture of(std::optional<Image> image);
};

class Texture : public RefCounted {
public:
    explicit Texture(const Image& image, std::string file = {});
    // A picture still being decoded: its size is known at once, and its texels are put on the graphics card
    // when it is first drawn, or a few rows at a time by `settleBy` once they are decoded.
    Texture(Size size, std::string file, std::future<DecodedPicture> decoding);
    // Transparent, to be drawn into.
    Texture(int width, int height);
    ~Texture() override;

    // The name that it was loaded by; empty for a picture made at run time.
    const std::string& file() const { return file_; }
    Size size() const { return size_; }
    bool isOpaque() const {
        settle();
        return opaque_;
    }
    // The part that is not wholly transparent, in texels from the top left. Only this much need be drawn.
    Rect ink() const {
        settle();
        return ink_;
    }
    // Coordinates outside 0..1 then show the picture again. ES 2.0 allows it for power-of-two sides only.
    void setRepeating();

    // What the textures alive take on the graphics card, in bytes; software GL holds it in memory.
    static std::size_t bytesOnCard() { return bytesOnCard_; }

    // Waits for the decoding, if any, and puts the texels on the card. A picture that turns out damaged is
    // reported and shows nothing.
    void settle() const;
    // Not yet wholly on the card.
    bool isPending() const { return decoding_.valid() || unsent_.has_value(); }
    // Puts as many of the decoded rows on the card as it can before `deadline`, waiting for nothing; true
    // once all are there.
    bool settleBy(std::chrono::steady_clock::time_point deadline) const;

private:
    friend class Renderer;

    void create(const void* pixels) const;
    void take(DecodedPicture picture) const;
    // All the rows that are left, or those that fit before the deadline; true once all are sent.
    bool sendRows(std::optional<std::chrono::steady_clock::time_point> deadline) const;

    static inline std::size_t bytesOnCard_ = 0;

    std::size_t bytes() const { return static_cast<std::size_t>(size_.width * size_.height) * 4; }

    std::string file_;
    Size size_;
    mutable std::future<DecodedPicture> decoding_;
    // Decoded rows still to go to the card, from `sentRows_` on.
    mutable std::optional<Image> unsent_;
    mutable int sentRows_ = 0;
    mutable Rect ink_;
    mutable bool opaque_ = false;
    mutable bool repeating_ = false;
    mutable unsigned name_ = 0;
    unsigned framebuffer_ = 0;
};

}  // namespace engine
