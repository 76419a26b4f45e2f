/*
 * Keeps the list of cameras, converts between world and screen, and draws what each camera sees.
 * Drawing gathers the renderers that pass the layer, subject and frustum tests, sorts them, and
 * hands each one the same View. Projection, picking and culling all start from worldToClip, so a
 * change there moves all three together. Screen points here are relative to the screen's area;
 * only draw shifts them into the window.
 */
#include "engine/render/Camera.h"

#include <GLES3/gl3.h>
#include <glm/ext/matrix_clip_space.hpp>

#include "engine/render/Painter.h"
#include "engine/render/Screen.h"

namespace rz {
namespace {

std::vector<Camera*> cameras;

// The six planes that bound the view, taken from the matrix with their normals pointing inwards. A
// point is inside when -w <= x <= w, and likewise for y and z, so each plane is the last row plus
// or minus one of the others.
class Frustum {
public:
    explicit Frustum(const Mat4& worldToClip) {
        const Mat4 rows = glm::transpose(worldToClip);
        for (int i = 0; i < 6; ++i) {
            const Vec4 plane = i % 2 ? rows[3] - rows[i / 2] : rows[3] + rows[i / 2];
            // With a normal of length 1, the dot product in touches is a distance in world units.
            // A center 3 units outside a plane still touches with a radius of 5, as -3 >= -5.
            planes_[i] = plane / glm::length(Vec3(plane));
        }
    }
    bool touches(const Sphere& sphere) const {
        return std::ranges::all_of(
            planes_, [&](Vec4 plane) { return glm::dot(plane, Vec4(sphere.center, 1)) >= -sphere.radius; });
    }

private:
    std::array<Vec4, 6> planes_;
};

struct Visible {
    Renderer* renderer;
    Mat4 localToWorld;
    // Sorts by order, then solids before the rest, solids from near to far and the rest from far
    // to near. Solids at 2 and 5 with translucent ones at 3 and 8 are drawn as 2, 5, 8, 3.
    std::tuple<int, bool, float> turn;
};

std::vector<Visible> visibleInDrawingOrder(const View& view) {
    const Frustum frustum(view.worldToClip);
    std::vector<Visible> visible;
    for (Renderer* renderer : Renderer::all()) {
        if (!renderer->live() || !view.camera.sees(renderer->node())) continue;
        const Mat4 m = renderer->node().worldMatrix();
        Vec3 center(m[3]);
        if (const auto bounds = renderer->bounds()) {
            center = transformPoint(m, bounds->center);
            // The largest axis scale keeps the sphere around an unevenly scaled shape: scale (1,
            // 3, 1) turns radius 2 into 6. A renderer without bounds is not culled and sorts by
            // its node's origin.
            const float scale = std::max({glm::length(m[0]), glm::length(m[1]), glm::length(m[2])});
            if (!frustum.touches({center, bounds->radius * scale})) continue;
        }
        const float distance = glm::dot(center - view.eye, view.forward);
        const bool solid = renderer->solid();
        visible.push_back({renderer, m, {renderer->order, !solid, solid ? distance : -distance}});
    }
    std::ranges::stable_sort(visible, {}, &Visible::turn);
    return visible;
}

}  // namespace

Camera::Camera() { cameras.push_back(this); }
Camera::~Camera() { std::erase(cameras, this); }
const std::vector<Camera*>& Camera::all() { return cameras; }

Camera* Camera::main() {
    const auto found =
        std::ranges::find_if(cameras, [](Camera* c) { return c->live() && c->drawsItself && !c->subject; });
    return found == cameras.end() ? nullptr : *found;
}

Rect Camera::area() const { return {viewport.min * screen().size(), viewport.max * screen().size()}; }

Mat4 Camera::worldToClip() const {
    // At least one pixel each way, so an empty area does not divide by zero.
    const Vec2 pixels = glm::max(area().size(), 1.f);
    const float aspect = pixels.x / pixels.y;
    const float growth = drawsItself ? screen().canvasSize().y / screen().smallestCanvas().y : 1;
    // Half the height for an orthographic view, else the tangent of half the angle, so growth
    // widens what is seen in proportion. With a growth of 1.5, an orthoSize of 5 becomes 7.5 and
    // 50 degrees become about 70.
    const float half = growth * (orthoSize > 0 ? orthoSize : std::tan(glm::radians(fieldOfView / 2)));
    const Mat4 projection = orthoSize > 0 ? glm::ortho(-half * aspect, half * aspect, -half, half, nearPlane, farPlane)
                                          : glm::perspective(2 * std::atan(half), aspect, nearPlane, farPlane);
    // Composed with a scale of 1, so scaling the node does not distort the view.
    return projection * glm::inverse(compose(node().position(), node().rotation(), Vec3(1)));
}

Vec2 Camera::toScreen(Vec3 worldPoint) const {
    const Vec4 clip = worldToClip() * Vec4(worldPoint, 1);
    return area().center() + Vec2(clip) / clip.w * area().size() / 2.f;
}

// Undoes toScreen at the near and far depths; the ray starts on the near plane. In an area 800
// wide that starts at 0, x = 600 becomes 0.5 in clip space.
Ray Camera::rayThrough(Vec2 screenPoint) const {
    const Mat4 clipToWorld = glm::inverse(worldToClip());
    const auto atDepth = [&](float depth) {
        const Vec4 point = clipToWorld * Vec4((screenPoint - area().center()) / area().size() * 2.f, depth, 1);
        return Vec3(point) / point.w;
    };
    return {atDepth(-1), glm::normalize(atDepth(1) - atDepth(-1))};
}

Vec3 Camera::toWorld(Vec2 screenPoint, float z) const {
    const Ray ray = rayThrough(screenPoint);
    // A ray that runs along the plane never meets it, so its origin is returned instead of
    // dividing by zero.
    return ray.direction.z == 0 ? ray.origin : ray.at((z - ray.origin.z) / ray.direction.z);
}

bool Camera::sees(const Node& other) const {
    if (!(layers >> other.layer & 1)) return false;
    if (subject) return other.isWithin(*subject);
    // Any camera with a subject claims its nodes here, even one that is not live.
    return std::ranges::none_of(cameras, [&](Camera* c) { return c->subject && other.isWithin(*c->subject); });
}

void Camera::draw(Painter& painter) const {
    const View view{*this,          painter,     worldToClip(),    node().position(),
                    node().right(), node().up(), node().forward(), area().size()};
    const Painter::Target outer = painter.target();
    const Rect inWindow{area().min + screen().area().min, area().max + screen().area().min};
    // Clipped by the target already in force, so a camera drawn inside another area cannot spill
    // out of it.
    Painter::Target target{inWindow, inWindow.intersection(outer.clip)};
    painter.setTarget(target);

    if (background) glClearColor(background->r, background->g, background->b, 1);
    // Clearing depth obeys the depth mask, which a translucent mesh section leaves off.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT | (background ? GL_COLOR_BUFFER_BIT : 0));

    for (const Visible& visible : visibleInDrawingOrder(view)) {
        // Until something solid is drawn there is no depth to test against, and backdrops are spared the cost.
        if (visible.renderer->solid() && !std::exchange(target.hiddenBySolids, true)) painter.setTarget(target);
        guarded([&] { visible.renderer->draw(view, visible.localToWorld); });
    }
    painter.setTarget(outer);
}

}  // namespace rz
