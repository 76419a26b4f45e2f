#include "engine/ui/Widget.h"

#include <glm/mat3x3.hpp>

#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"

namespace rz {
namespace {

/// From the widget's plane to screen pixels, as a projective map, which also serves a canvas seen in perspective.
glm::mat3 planeToScreen(const Widget& widget) {
    const Canvas* canvas = widget.node().findAbove<Canvas>();
    if (!canvas) fail("the widget \"{}\" is not on a canvas", widget.node().name);
    const Mat4 m = canvas->worldToScreenClip() * widget.node().worldMatrix();
    const auto toPixels = [half = screen().size() / 2.f](Vec4 clip) {
        return Vec3((Vec2(clip) + clip.w) * half, clip.w);
    };
    return {toPixels(m[0]), toPixels(m[1]), toPixels(m[3])};
}

Vec2 project(const glm::mat3& map, Vec2 point) {
    const Vec3 mapped = map * Vec3(point, 1);
    return Vec2(mapped) / mapped.z;
}

}  // namespace

Rect Widget::screenRect() const {
    const glm::mat3 map = planeToScreen(*this);
    Rect bounds = Rect::around(project(map, {}), {});
    for (const Vec2& corner : {Vec2{-1, -1}, Vec2{1, -1}, Vec2{1, 1}, Vec2{-1, 1}}) {
        const Vec2 point = project(map, corner * size_ / 2.f);
        bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
    }
    return bounds;
}

Vec2 Widget::toLocal(Vec2 screenPoint) const { return project(glm::inverse(planeToScreen(*this)), screenPoint); }

void Widget::layOut(Vec2 parentSize) {
    size_ = layout.sizeIn(parentSize);
    arrange();
    size_ = layout.sizeIn(parentSize);
    node().layoutOrigin = layout.centerIn(parentSize);
    // A hidden child follows only a change of size, which is enough for it to be in place the moment it shows.
    node().forEachChild([this](Node& child) {
        Widget* widget = child.tryGet<Widget>();
        if (widget && (child.activeSelf() || widget->size_ != widget->layout.sizeIn(size_))) widget->layOut(size_);
    });
}

}  // namespace rz
