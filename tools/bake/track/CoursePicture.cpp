#include "bake/track/CoursePicture.h"

#include "bake/model/Portrait.h"
#include "bake/track/Facets.h"

namespace rz::bake {
namespace {

constexpr Vec2 pictureSize{480, 320};
constexpr float pitch = 48, border = 4;

}  // namespace

PictureData drawCourse(Stage& stage) {
    Mesh world;
    for (const auto& chunk : stage.scenery.chunks) {
        world.append(stage.scenery.propsOf(chunk, &Shape::near));
        world.append(chunk.ground.near);
    }
    for (const auto& actor : stage.scenery.actors)
        world.append(stage.build(Json::object({{"use", actor.model}})),
                     compose(actor.position, turnAbout(axis::up, actor.turn), Vec3(actor.scale)));

    // Turned so that the course's longer side lies across the picture.
    const Rect bounds = stage.course.bounds();
    const bool deep = bounds.size().y > bounds.size().x;
    const Vec2 extent = (deep ? Vec2(bounds.size().y, bounds.size().x) : bounds.size()) + 2 * border;
    const Vec2 shown =
        pictureSize * std::max(extent.x / pictureSize.x, extent.y * std::sin(glm::radians(pitch)) / pictureSize.y);
    const Quat toView = turnAbout(axis::right, -pitch) * turnAbout(axis::up, deep ? 90.f : 0.f);
    ModelData view;
    view.mesh.append(world, compose(toView * -Vec3(bounds.center().x, 0.6f, bounds.center().y), toView, Vec3(1)));

    // A portrait takes in all it is given, so a backdrop of known size sets the scale and the margin crops it.
    constexpr float backdrops = 5, behind = 200;
    const auto corner = [&](float x, float y) { return Vec3(Vec2(x, y) * shown * backdrops / 2.f, behind); };
    const Theme::Sky& sky = stage.theme.sky;
    addQuad(view.mesh, {corner(-1, -1), corner(1, -1), corner(-1, 1), corner(1, 1)},
            sky.floor.value_or(stage.theme.land.low));
    return drawPortrait(view,
                        {.size = pictureSize, .density = 1, .yaw = 180, .pitch = 0, .margin = (1 - backdrops) / 2});
}

}  // namespace rz::bake
