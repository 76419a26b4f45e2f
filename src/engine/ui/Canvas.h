#pragma once

#include "engine/render/Renderer.h"
#include "engine/ui/Widget.h"

namespace rz {

/// The root of a tree of widgets. On the screen, canvases are drawn by rising `order`, after every camera.
class Canvas : public Widget {
public:
    explicit Canvas(int order = 0);
    ~Canvas() override;

    int order;

    bool inWorld() const { return inWorld_; }
    Mat4 worldToScreenClip() const;
    static const std::vector<Canvas*>& all();

private:
    friend class WorldCanvas;
    bool inWorld_ = false;
};

/// Widgets that stand in the world, such as the bars over a pet or a sign on a door. The main camera draws them in
/// their turn, and they are touched through it.
class WorldCanvas : public Renderer {
public:
    /// `size` is in canvas units.
    explicit WorldCanvas(Vec2 size, float canvasUnitsPerWorldUnit = 100, int order = 0);

    Canvas& root() const { return *root_; }

    std::optional<Sphere> bounds() const override;
    void draw(const View& view, const Mat4& localToWorld) override;

private:
    Ref<Canvas> root_;
};

}  // namespace rz
