/*
 * Keeps a list of the living canvases and gives each its mapping to the screen, through the main
 * camera for those in the world. A `WorldCanvas` owns such a canvas and draws its tree as a
 * renderer.
 */
#include "engine/ui/Canvas.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Interface.h"

namespace rz {
namespace {
std::vector<Canvas*> canvases;
}

Canvas::Canvas(int order) : order(order) {
    layout = fill();
    layOut(screen().canvasSize());
    canvases.push_back(this);
}

Canvas::~Canvas() { std::erase(canvases, this); }

const std::vector<Canvas*>& Canvas::all() { return canvases; }

Mat4 Canvas::worldToScreenClip() const {
    if (inWorld_ && Camera::main()) return Camera::main()->worldToClip();
    // On a canvas 1600 units wide, x = 800 maps to 1, the right edge.
    return compose({}, {}, {2.f / screen().canvasSize(), 0});
}

WorldCanvas::WorldCanvas(Vec2 size, float canvasUnitsPerWorldUnit, int order) : root_(node().make<Canvas>("canvas")) {
    this->order = order;
    root_->inWorld_ = true;
    root_->layout = centered({}, size);
    root_->layOut({});
    root_->node().localScale = Vec3(1 / canvasUnitsPerWorldUnit);
}

std::optional<Sphere> WorldCanvas::bounds() const {
    // Twice what the rectangle needs, because widgets may reach beyond it.
    return Sphere{{}, glm::length(root_->size()) * root_->node().localScale.x};
}

void WorldCanvas::draw(const View& view, const Mat4& localToWorld) {
    Interface::drawTree(*root_, {view.painter, view.worldToClip * localToWorld, 1, screen().pixelsPerUnit(), false});
}

}  // namespace rz
