#pragma once

#include <functional>

#include "engine/core/Service.h"
#include "engine/render/Image.h"
#include "engine/render/Painter.h"

namespace rz {

class Window;

/// Draws the frame: the cameras, then the interface.
class Graphics : public Service<Graphics> {
public:
    Graphics(Window& window, std::function<void(Painter&)> drawInterface);
    ~Graphics();

    /// Whether the edges of 3D shapes are smoothed in the window. Unset, they are except on a software renderer.
    std::optional<bool> smoothing;
    /// Whether this frame is drawn. Pictures loaded for a frame that is not, in a played test, are decoded only if
    /// something draws them after all.
    bool drawsFrame = false;

    /// Draws and shows the frame, and returns when that is done. Without a visible window, it is drawn all the same.
    void present();
    /// Draws the next frame with smooth edges and keeps it, so that a grab at its end reads it instead of drawing the
    /// screen a second time.
    void smoothNextFrame() { smoothNext_ = true; }
    /// The screen as it looks now, always with smooth edges.
    Image grabScreen();
    /// The same with the bars around a portrait screen.
    Image grabWindow();
    /// Memory for the next grab to read into, if it has that grab's size. A screenful of fresh memory takes
    /// milliseconds to touch for the first time, which a photo so spends away from its shutter's frame.
    void keepForGrab(Image memory) { spare_ = std::move(memory); }

    /// True while a frame with smooth edges is being drawn, for which finer meshes are worth their cost too.
    bool drawingSmoothly() const { return drawingSmoothly_; }

private:
    class Framebuffer;

    void drawInto(unsigned framebuffer);
    void drawSurround();
    void drawOffscreen(bool smooth);
    Image grab(Rect pixels);

    Window& window_;
    std::function<void(Painter&)> drawInterface_;
    Painter painter_;
    std::unique_ptr<Framebuffer> plain_, multisampled_;
    Image spare_;
    bool drawingSmoothly_ = false, smoothNext_ = false;
    /// The frame whose smooth drawing is still in the plain framebuffer for a grab.
    std::optional<long> kept_;
};

inline Graphics& graphics() { return Graphics::current(); }

}  // namespace rz
