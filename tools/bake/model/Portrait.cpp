/*
 * Draws a posed model into a PNG with a small software rasterizer. drawPortrait turns each mesh
 * vertex into a Corner in view space, scales the corners to the canvas, draws the triangles with a
 * depth test, and averages the samples down to pixels. Corners keep the order of the mesh's
 * vertices, so the mesh's indices serve for both. The canvas counts in samples, not pixels, and
 * its rows run upward until the last step flips them.
 */
#include "bake/model/Portrait.h"

#include "bake/model/Animations.h"
#include "bake/model/Curves.h"
#include "engine/render/Image.h"
#include "engine/render/Toon.h"

namespace rz::bake {
namespace {

constexpr int samples = 2;  ///< each way, for a pixel
const Vec3 toLight = -glm::normalize(toon::lightDirection), toEye = -axis::forward;

/// A vertex as the viewer sees it: x right, y up, z away.
struct Corner {
    Vec3 position;
    Vec4 color;
    float light = 0, highlight = 0, gloss = 0;
    bool shown = false;
};

// Climbs from the joint towards joint 0, the root, where the climb ends; so carrier 0 carries
// every joint.
bool carries(const Rig& rig, int carrier, int joint) {
    return joint == carrier || (joint != 0 && carries(rig, carrier, rig.joints[joint].parent));
}

/// A blur is a flattened ball, so the way to the eye is unflattened to match its normals.
float blurAt(const Vertex& vertex, Vec3 wayToEye) {
    wayToEye.y *= 255.f / vertex.soft;
    return std::pow(glm::dot(vertex.normal, glm::normalize(wayToEye)), 2.f);
}

std::vector<Corner> cornersOf(const ModelData& model, const Portrait& portrait) {
    const Rig& rig = model.rig;
    Pose pose = portrait.clip.empty() ? rig.restPose() : clipNamed(model, portrait.clip).poseAt(portrait.time, rig);
    for (const std::string& look : portrait.looks) rig.choose(jointNamed(rig, look), pose);
    const std::vector<Mat4> skin = rig.skin(pose);
    const int focus = jointNamed(rig, portrait.focus);
    const Quat toView = turnAbout(axis::right, -portrait.pitch) * turnAbout(axis::up, 180 - portrait.yaw);

    std::vector<Corner> corners;
    for (const Vertex& vertex : model.mesh.vertices) {
        const Mat4& matrix = skin[vertex.joint];
        const Vec3 normal = toView * normalizedOrZero(matrix * Vec4(vertex.normal, 0));
        Vec4 color = Vec4(vertex.color) / 255.f;
        // The way to the eye is turned back into the model's space, because the normal used here
        // is unposed. The test also keeps blurAt from dividing by zero.
        if (vertex.soft) color.a *= blurAt(vertex, glm::inverse(toView) * toEye);
        // Light and highlight stay unclamped here and are clamped per sample in draw, or the sharp
        // border between light and shade would smear over a triangle.
        const float light = (glm::dot(normal, toLight) - toon::shadeBelow) * toon::shadeSharpness;
        const float highlight = glm::dot(normal, glm::normalize(toLight + toEye)) - toon::highlightAbove;
        corners.push_back({toView * transformPoint(matrix, vertex.position), color,
                           std::lerp(light, 1.f, vertex.glow / 255.f), highlight * toon::highlightSharpness,
                           vertex.gloss / 255.f, matrix[3].w != 0 && carries(rig, focus, vertex.joint)});
    }
    return corners;
}

// One scale serves x, y and z, so nothing is stretched. With 1024 samples each way, a margin of
// 0.02 and bounds of 2 by 4, room is 491.52 by 245.76 and the scale is 245.76.
void fit(std::vector<Corner>& corners, Vec2 size, float margin) {
    Rect bounds{Vec2(INFINITY), Vec2(-INFINITY)};
    for (const Corner& corner : corners)
        if (corner.shown)
            bounds = {glm::min(bounds.min, Vec2(corner.position)), glm::max(bounds.max, Vec2(corner.position))};
    if (bounds.empty()) fail("the portrait shows nothing");
    const Vec2 room = size * (1 - 2 * margin) / bounds.size();
    for (Corner& corner : corners)
        corner.position = (corner.position - Vec3(bounds.center(), 0)) * std::min(room.x, room.y) + Vec3(size / 2.f, 0);
}

class Canvas {
public:
    explicit Canvas(IVec2 size) : size_(size), samples_(std::size_t(size.x) * size.y) {}

    void draw(const Corner& a, const Corner& b, const Corner& c, bool translucent) {
        // cross2 is the z of the face's normal, and z grows away from the viewer, so faces turned
        // away are dropped. Edge-on triangles go too, as they have no area to take weights from.
        if (!a.shown || cross2(b.position - a.position, c.position - a.position) >= 0) return;
        const IVec2 low = glm::max(IVec2(glm::min(a.position, glm::min(b.position, c.position))), 0);
        const IVec2 high = glm::min(IVec2(glm::max(a.position, glm::max(b.position, c.position))), size_ - 1);
        for (int y = low.y; y <= high.y; ++y)
            for (int x = low.x; x <= high.x; ++x) {
                // A hair off centre, or a sample on a shared edge would be blended twice.
                const Vec3 w = weightsOf(Vec2(x, y) + Vec2(0.4871f, 0.5113f), a.position, b.position, c.position);
                if (std::min({w.x, w.y, w.z}) < 0) continue;
                const auto blend = [&](auto member) { return a.*member * w.x + b.*member * w.y + c.*member * w.z; };
                Sample& sample = samples_[std::size_t(y) * size_.x + x];
                const float depth = blend(&Corner::position).z;
                if (depth >= sample.depth) continue;
                // A translucent sample is tested against the depth but does not set it, so what is
                // drawn later behind it still blends in.
                if (!translucent) sample.depth = depth;

                const Vec4 color = blend(&Corner::color);
                const Vec3 lit = Vec3(color) * glm::mix(toon::shade, Vec3(1), clamp01(blend(&Corner::light)));
                const Vec3 shiny = glm::mix(lit, Vec3(1), clamp01(blend(&Corner::highlight)) * a.gloss);
                // Mixing towards alpha 1 premultiplies: white at alpha 0.5 on a clear sample gives
                // 0.5 in all four channels, and a second coat gives 0.75.
                sample.color = glm::mix(sample.color, Vec4(shiny, 1), color.a);
            }
    }

    Image reduced() const {
        Image image(size_ / samples);
        for (int y = 0; y < image.size.y; ++y)
            for (int x = 0; x < image.size.x; ++x) {
                Vec4 sum;
                for (int i = 0; i < samples * samples; ++i)
                    sum += samples_[std::size_t(y * samples + i / samples) * size_.x + x * samples + i % samples].color;
                if (sum.a <= 0) continue;
                // Dividing by the summed alpha undoes the premultiplying, so edges keep their
                // colour: two opaque red samples of four give full red at alpha 0.5, stored as
                // 128.
                const glm::u8vec4 pixel = glm::round(Vec4(Vec3(sum) / sum.a, sum.a / (samples * samples)) * 255.f);
                image.at(x, image.size.y - 1 - y) = {pixel.r, pixel.g, pixel.b, pixel.a};
            }
        return image;
    }

private:
    struct Sample {
        Vec4 color;  ///< premultiplied
        float depth = INFINITY;
    };
    IVec2 size_;
    std::vector<Sample> samples_;
};

}  // namespace

PictureData drawPortrait(const ModelData& model, const Portrait& portrait) {
    // Rounding comes before the multiplication, so the canvas holds whole pixels: 256 units at
    // density 2 make 512 pixels and 1024 samples.
    const IVec2 size = IVec2(glm::round(portrait.size * portrait.density)) * samples;
    if (size.x <= 0 || size.y <= 0) fail("a portrait needs a size");
    std::vector<Corner> corners = cornersOf(model, portrait);
    fit(corners, size, portrait.margin);

    Canvas canvas(size);
    for (const auto& [texture, translucent, indices] : model.mesh.sections)
        for (std::size_t i = 0; i < indices.size(); i += 3)
            canvas.draw(corners[indices[i]], corners[indices[i + 1]], corners[indices[i + 2]], translucent);
    return {portrait.size, 0, canvas.reduced().encodePng()};
}

}  // namespace rz::bake
