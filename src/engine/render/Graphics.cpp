/*
 * Draws a frame and puts it in the window, or reads it back as an image. present() either draws
 * straight into the window or goes through drawOffscreen(), which draws into a multisampled
 * framebuffer and resolves that into the plain one. The plain one is what gets copied to the
 * window and what grab() reads. Both paths end in drawInto(), which lays down the surround, the
 * cameras in order and then the interface through one shared painter. A frame number in kept_ ties
 * the plain framebuffer's contents to the frame they show, so that a grab knows whether it must
 * draw again.
 */
#include "engine/render/Graphics.h"

#include <GLES3/gl3.h>

#include "engine/core/Time.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace rz {

class Graphics::Framebuffer {
public:
    explicit Framebuffer(int samples) : samples_(samples) {
        glGenFramebuffers(1, &id_);
        glGenRenderbuffers(2, buffers_);
    }

    // Storage is renewed only when the window's size has changed. The framebuffer is left bound
    // only in that case, so callers bind the returned id themselves.
    unsigned ofWindowSize() {
        const IVec2 size = screen().window;
        if (std::exchange(size_, size) == size) return id_;
        glBindFramebuffer(GL_FRAMEBUFFER, id_);
        const auto attach = [&](GLuint buffer, GLenum format, GLenum attachment) {
            glBindRenderbuffer(GL_RENDERBUFFER, buffer);
            glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, format, size.x, size.y);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
        };
        attach(buffers_[0], GL_RGBA8, GL_COLOR_ATTACHMENT0);
        attach(buffers_[1], GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
        return id_;
    }

    void copyTo(unsigned other) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, id_);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, other);
        // A blit obeys the scissor test, which the painter leaves switched on; its last clip would
        // cut the copy short.
        glDisable(GL_SCISSOR_TEST);
        // From a multisampled source this also resolves the samples, for which OpenGL ES wants
        // equal rectangles and matching formats. Both framebuffers here are GL_RGBA8 and of window
        // size.
        glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }

private:
    int samples_;
    IVec2 size_;
    GLuint id_ = 0, buffers_[2]{};
};

constexpr unsigned windowFramebuffer = 0;

Graphics::Graphics(Window& window, std::function<void(Painter&)> drawInterface)
    : window_(window), drawInterface_(std::move(drawInterface)) {}

// Defined here because the unique pointers need the complete Framebuffer to delete it.
Graphics::~Graphics() = default;

void Graphics::present() {
    window_.ensureContext();
    // The request holds for one frame only, and it overrides `smoothing`.
    const bool keep = std::exchange(smoothNext_, false);
    const bool smooth = keep || smoothing.value_or(!window_.softwareRendered());
    // A frame that was not asked for clears the mark, since the plain framebuffer may now hold
    // something else or something older.
    kept_ = keep ? std::optional(gameTime().frame()) : std::nullopt;
    if (!window_.visible()) {
        drawOffscreen(smooth);
        // There is no swap without a visible window, so this is what waits until the drawing is
        // done.
        glFinish();
        return;
    }
    if (smooth) {
        drawOffscreen(true);
        plain_->copyTo(windowFramebuffer);
    } else {
        drawInto(windowFramebuffer);
    }
    window_.swap();
}

Image Graphics::grabScreen() { return grab(screen().area()); }

Image Graphics::grabWindow() { return grab({{}, screen().window}); }

Image Graphics::grab(Rect pixels) {
    window_.ensureContext();
    // The mark is used up by the first grab; a second one in the same frame draws again. An empty
    // mark differs from every frame number and so draws too.
    if (std::exchange(kept_, std::nullopt) != gameTime().frame()) drawOffscreen(true);
    Image image = IVec2(pixels.size()) == spare_.size ? std::exchange(spare_, {}) : Image(pixels.size());
    glBindFramebuffer(GL_FRAMEBUFFER, plain_->ofWindowSize());
    glReadPixels(int(pixels.min.x), int(pixels.min.y), image.size.x, image.size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.pixels.data());
    // The rows come bottom first. They are turned over and made opaque in one pass, a row from each end at a time.
    for (int top = 0, bottom = image.size.y - 1; top <= bottom; ++top, --bottom) {
        Image::Pixel *upper = &image.at(0, top), *lower = &image.at(0, bottom);
        for (int x = 0; x < image.size.x; ++x) {
            Image::Pixel fromBelow = lower[x];
            lower[x] = {upper[x].r, upper[x].g, upper[x].b, 255};
            upper[x] = {fromBelow.r, fromBelow.g, fromBelow.b, 255};
        }
    }
    return image;
}

void Graphics::drawOffscreen(bool smooth) {
    // Zero samples means ordinary storage, which glReadPixels can read; it cannot read a
    // multisampled framebuffer.
    if (!plain_) plain_ = std::make_unique<Framebuffer>(0);
    if (!smooth) return drawInto(plain_->ofWindowSize());
    if (!multisampled_) multisampled_ = std::make_unique<Framebuffer>(4);
    // ModelRenderer::draw() asks for this to choose its meshes, so it must cover the whole of
    // drawInto().
    drawingSmoothly_ = true;
    drawInto(multisampled_->ofWindowSize());
    drawingSmoothly_ = false;
    multisampled_->copyTo(plain_->ofWindowSize());
}

void Graphics::drawInto(unsigned framebuffer) {
    constexpr Color bars = rgb(0x241233);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(bars.r, bars.g, bars.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    drawSurround();
    painter_.setTarget({screen().area(), screen().area()});

    std::vector<Camera*> cameras = Camera::all();
    // Stable, so cameras of equal order keep the order of the list.
    std::ranges::stable_sort(cameras, {}, &Camera::order);
    for (const Camera* camera : cameras)
        if (camera->live() && camera->drawsItself) camera->draw(painter_);
    drawInterface_(painter_);
    // The painter holds back its last batch; without this it would be missing from the copy or
    // swap that follows.
    painter_.flush();
}

void Graphics::drawSurround() {
    const Rect window{{}, Vec2(screen().window)};
    const Picture* picture = screen().surround.get();
    if (!picture || screen().size() == window.size()) return;
    painter_.setTarget({window, window});
    // Covers the whole window, cropped evenly on the side that is too long.
    const Vec2 stretch = window.size() / picture->size();
    // A picture of 1000 by 500 in a window of 1200 by 900 has stretches 1.2 and 1.8. The larger
    // makes it 1800 by 900, which loses 300 on the left and on the right.
    const Vec2 cover = picture->size() * std::max(stretch.x, stretch.y);
    // Takes window pixels to clip space: 0 goes to -1 and the full width or height to 1.
    Mat4 toClip(1);
    toClip[0][0] = 2 / window.size().x;
    toClip[1][1] = 2 / window.size().y;
    toClip[3] = {-1, -1, 0, 1};
    painter_.picture(picture, toClip, Rect::around(window.center(), cover), {});
    // The screen stands a little in front of it.
    const float shadowWidth = 0.04f * screen().size().y;
    const Rect screenArea = screen().area();
    painter_.picture(PictureRef("ui/shadow").get(), toClip,
                     {screenArea.min - shadowWidth, screenArea.max + shadowWidth}, {.color = black.withAlpha(0.55f)},
                     shadowWidth / 32);
}

}  // namespace rz
