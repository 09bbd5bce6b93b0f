/*
 * Puts pictures on the graphics card, either at once or in pieces while the game runs. A picture
 * decoded in the background passes through two states: `decoding_` holds it until `take` moves its
 * pixels to `unsent_`, and `sendRows` then empties `unsent_` into the GL texture. Both `settle`,
 * which waits, and `settleBy`, which does not, follow that path, so either can finish what the
 * other began. `name_` stays 0 until `create` has made the GL texture; `size_` must not change
 * after that, since `bytesOnCard_` is counted from it.
 */
#include "engine/render/Texture.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <span>

#include "engine/core/Log.h"
#include "engine/render/Image.h"

namespace engine {
namespace {

bool isWhollyOpaque(const Image& image) {
    return std::ranges::all_of(image.pixels, [](Color pixel) { return pixel.a == 255; });
}

// Widens the bounds row by row; right and bottom are exclusive. With a single inked texel at (0,
// 4) in a 10 by 10 picture, left is 0, right 1, top 4 and bottom 5, and the result runs from (0,
// 3) to (2, 6): the margin is cut off at the picture's edge.
Rect inkOf(const Image& image) {
    const auto hasInk = [](Color pixel) { return pixel.a != 0; };
    int left = image.width, right = 0, top = image.height, bottom = 0;
    for (int y = 0; y < image.height; ++y) {
        const auto row =
            std::span(image.pixels).subspan(static_cast<std::size_t>(y) * image.width, image.width);
        const auto first = std::find_if(row.begin(), row.end(), hasInk);
        if (first == row.end()) continue;
        left = std::min(left, static_cast<int>(first - row.begin()));
        right =
            std::max(right, static_cast<int>(row.rend() - std::find_if(row.rbegin(), row.rend(), hasInk)));
        top = std::min(top, y);
        bottom = y + 1;
    }
    // No row had ink, so `left` and `top` still hold the far sides and the bounds mean nothing.
    if (right == 0) return {};
    // One texel more all round, into which the filter smooths the edge.
    const auto texel = [](int value, int side) { return static_cast<float>(std::clamp(value, 0, side)); };
    return Rect::between({texel(left - 1, image.width), texel(top - 1, image.height)},
                         {texel(right + 1, image.width), texel(bottom + 1, image.height)});
}

void setWrap(GLint mode) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, mode);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, mode);
}

}  // namespace

DecodedPicture DecodedPicture::of(std::optional<Image> image) {
    if (!image) return {};
    const Rect ink = inkOf(*image);
    const bool opaque = isWhollyOpaque(*image);
    return {std::move(image), ink, opaque};
}

Texture::Texture(const Image& image, std::string file)
    : file_(std::move(file)), size_{static_cast<float>(image.width), static_cast<float>(image.height)} {
    ink_ = inkOf(image);
    opaque_ = isWhollyOpaque(image);
    create(image.pixels.data());
}

Texture::Texture(Size size, std::string file, std::future<DecodedPicture> decoding)
    : file_(std::move(file)), size_(size), decoding_(std::move(decoding)) {}

void Texture::settle() const {
    if (decoding_.valid()) take(decoding_.get());
    sendRows(std::nullopt);
}

bool Texture::settleBy(std::chrono::steady_clock::time_point deadline) const {
    if (!isPending()) return true;
    // Not even the room on the card is made once the time is up: for a large picture it costs too.
    if (std::chrono::steady_clock::now() >= deadline) return false;
    if (decoding_.valid()) {
        if (decoding_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
        take(decoding_.get());
    }
    return sendRows(deadline);
}

void Texture::take(DecodedPicture picture) const {
    // The pixels must match the size given at construction, by which `create` makes room for them.
    // After a failure `ink_` keeps its default and `unsent_` stays unset, so the picture counts as
    // settled and is reported once.
    if (!picture.image || picture.image->width != size_.width || picture.image->height != size_.height) {
        reportMissing(file_, "not a readable PNG picture");
        create(nullptr);
        return;
    }
    ink_ = picture.ink;
    opaque_ = picture.opaque;
    unsent_ = std::move(picture.image);
}

bool Texture::sendRows(std::optional<std::chrono::steady_clock::time_point> deadline) const {
    if (!unsent_) return true;
    if (!name_) {
        // Whole, the quicker way, when there is no hurry.
        if (!deadline) {
            create(unsent_->pixels.data());
            unsent_.reset();
            return true;
        }
        create(nullptr);
    }
    // About a megabyte at a time.
    const int band = std::max(1, (1 << 18) / unsent_->width);
    // Another texture may have been bound since the call that left off at `sentRows_`.
    glBindTexture(GL_TEXTURE_2D, name_);
    while (sentRows_ < unsent_->height) {
        // The clock is read between bands, so a call may overrun by one of them: at a width of
        // 1024 that is 256 rows, or 1 << 18 texels of four bytes.
        if (deadline && std::chrono::steady_clock::now() >= *deadline) return false;
        const int rows = std::min(band, unsent_->height - sentRows_);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, sentRows_, unsent_->width, rows, GL_RGBA, GL_UNSIGNED_BYTE,
                        &unsent_->pixels[static_cast<std::size_t>(sentRows_) * unsent_->width]);
        sentRows_ += rows;
    }
    unsent_.reset();
    return true;
}

Texture::Texture(int width, int height) : size_{static_cast<float>(width), static_cast<float>(height)} {
    create(nullptr);
    glGenFramebuffers(1, &framebuffer_);
    // The framebuffer in use is put back afterwards, or whatever is drawn next would land in this
    // texture.
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name_, 0);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    glBindFramebuffer(GL_FRAMEBUFFER, previous);
}

Texture::~Texture() {
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
    if (name_) {
        glDeleteTextures(1, &name_);
        bytesOnCard_ -= bytes();
    }
}

void Texture::create(const void* pixels) const {
    glGenTextures(1, &name_);
    bytesOnCard_ += bytes();
    glBindTexture(GL_TEXTURE_2D, name_);
    // GL's default filter for shrinking reads mipmaps, and without them the texture would count as
    // incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    setWrap(repeating_ ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, static_cast<GLsizei>(size_.width),
                 static_cast<GLsizei>(size_.height), 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

void Texture::setRepeating() {
    repeating_ = true;
    // Before there is a GL texture the flag is enough, as `create` reads it.
    if (!name_) return;
    glBindTexture(GL_TEXTURE_2D, name_);
    setWrap(GL_REPEAT);
}

}  // namespace engine
