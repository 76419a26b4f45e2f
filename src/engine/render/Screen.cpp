#include "engine/render/Screen.h"

namespace rz {

Rect Screen::area() const {
    // Backdrops are drawn for 4:3 to 20:9; a window beyond that gets bars.
    const Vec2 aspects = orientation == Orientation::Portrait ? Vec2{9.f / 20, 9.f / 16} : Vec2{4.f / 3, 20.f / 9};
    const Vec2 whole = glm::max(window, IVec2(1));
    const Vec2 size = glm::max(glm::round(glm::min(whole, Vec2{whole.y * aspects[1], whole.x / aspects[0]})), 1.f);
    const Vec2 corner = glm::floor((whole - size) / 2.f);
    return {corner, corner + size};
}

float Screen::pixelsPerUnit() const {
    const Vec2 ratio = size() / smallestCanvas();
    return std::min(ratio.x, ratio.y);
}

}  // namespace rz
