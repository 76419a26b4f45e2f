/*
 * Places a picture's rectangle around its node by the pivot and paints it, turned to the camera if
 * asked.
 */
#include "engine/render/Sprite.h"

namespace rz {

Sprite::Sprite(PictureRef picture, float width, int order) : picture(std::move(picture)), width(width) {
    this->order = order;
}

Rect Sprite::rect() const {
    const Vec2 size{width, height.value_or(picture ? width * picture->size().y / picture->size().x : width)};
    return {-pivot * size, (1.f - pivot) * size};
}

// The sphere is centred on the node, not the picture, so it must reach the farthest corner: a 3 by
// 4 sprite with pivot (0, 0) gets radius 5.
std::optional<Sphere> Sprite::bounds() const { return Sphere{{}, glm::length(glm::max(-rect().min, rect().max))}; }

void Sprite::draw(const View& view, const Mat4& localToWorld) {
    if (!picture) return;
    const Mat4 placed =
        facesCamera ? compose(localToWorld[3], lookRotation(view.forward, view.up), node().scale()) : localToWorld;
    const Vec2 scale = glm::abs(rect().size()) / picture->size();
    view.painter.picture(picture.get(), view.worldToClip * placed, rect(), paint, std::min(scale.x, scale.y));
}

}  // namespace rz
