/*
 * Builds a node for each joint of a model and draws the model in the pose those nodes have at that
 * moment. Animation or game code moves the nodes; draw() reads them back through pose(), skins the
 * rig and picks a mesh fine enough for the model's size on the screen.
 */
#include "engine/render/ModelRenderer.h"

#include "engine/render/Graphics.h"

namespace rz {
namespace {

/// Room for a leap or a raised arm.
constexpr float animatedReach = 1.6f;
/// How many pixels a facet may lie from the true curve. A software renderer pays for every triangle.
constexpr float smoothPixels = 0.6f, roughPixels = 2.5f;

// Measures a unit of the model's height as it appears at its origin. Clip space is 2 high, hence
// the half: 0.2 of it on 1000 pixels is 100 pixels.
float pixelsAUnit(const View& view, const Mat4& localToWorld) {
    const Vec4 origin = view.worldToClip * localToWorld[3];
    const Vec4 unit = view.worldToClip * Vec4(view.up * glm::length(localToWorld[1]), 0);
    return std::abs(unit.y / origin.w) * view.pixels.y / 2;
}

}  // namespace

// Joint 0 is this node itself. The others are added in the rig's order, so a parent must come
// before its children.
ModelRenderer::ModelRenderer(ModelRef model) : model_(std::move(model)), joints_{node()} {
    const Rig& rig = model_->data().rig;
    const Pose rest = rig.restPose();
    for (std::size_t i = 1; i < rest.size(); ++i) {
        Node& added = joint(rig.joints[i].parent).addChild(rig.joints[i].name, rest[i].position);
        added.setActive(rest[i].shown);
        joints_.push_back(added);
    }
}

Node& ModelRenderer::joint(std::string_view name) const {
    const auto index = model_->data().rig.find(name);
    if (!index) fail("the model on \"{}\" has no joint \"{}\"", node().name, name);
    return joint(*index);
}

std::optional<Sphere> ModelRenderer::bounds() const {
    const auto [center, radius] = model_->bounds();
    return Sphere{center, model_->data().clips.empty() ? radius : radius * animatedReach};
}

Pose ModelRenderer::pose() const {
    Pose pose;
    // The node of a joint may be gone by now; its piece is then hidden, and the indices still
    // match the rig.
    for (const Ref<Node>& joint : joints_)
        pose.push_back(
            joint ? JointPose{joint->localPosition, joint->localRotation, joint->localScale, joint->activeSelf()}
                  : JointPose{.shown = false});
    return pose;
}

void ModelRenderer::draw(const View& view, const Mat4& localToWorld) {
    if (style.tint.a <= 0) return;
    std::vector<Mat4> joints = model_->data().rig.skin(pose());
    for (Mat4& joint : joints) joint = localToWorld * joint;
    const float pixels = graphics().drawingSmoothly() ? smoothPixels : roughPixels;
    // Turns pixels into model units: at 100 pixels a unit, 0.6 pixels allow 0.006 units.
    model_->meshFor(pixels / pixelsAUnit(view, localToWorld)).draw(view, joints, style);
}

}  // namespace rz
