/*
 * Builds what is seen of a track from a scenery file, and makes the figures of obstacles and
 * pickups. The land is split into chunks, each of which picks its fine or coarse meshes by the
 * distance from the eye on every draw. The sky goes round the eye and hands the haze to the
 * cameras. Renderers keep their own meshes, so the loaded scenery can go once the nodes are built.
 */
#include "racing/track/TrackLook.h"

#include "engine/animation/Animator.h"
#include "engine/content/Assets.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "records/racing/SceneryData.h"

namespace rz::racing {
namespace {

constexpr float hazeStart = 12, hazeEnd = 52;
/// A chunk whose middle is farther from the eye is drawn coarsely.
constexpr float detailDistance = 11;
/// The sky comes after the land, so that only what shows of it is painted, and before cars and effects.
constexpr int landOrder = -2, skyOrder = -1;

/// A mesh without joints, which is uploaded when first drawn.
class FixedMesh {
public:
    explicit FixedMesh(Mesh mesh) : mesh_(std::move(mesh)) {}

    void draw(const View& view, const Mat4& place, const MeshStyle& style) {
        // The mesh is moved out on the first draw, so that the plain copy does not stay in memory
        // beside the uploaded one.
        if (!uploaded_) uploaded_.emplace(std::exchange(mesh_, {}));
        uploaded_->draw(view, {&place, 1}, style);
    }

private:
    // Empty once `uploaded_` holds a value.
    Mesh mesh_;
    std::optional<GpuMesh> uploaded_;
};

Mesh joined(Mesh first, const Mesh& second) {
    first.append(second);
    return first;
}

// One piece of land with its props. Near the eye, props and ground are drawn apart because only
// the ground is plain; farther off, both are one plain mesh and take a single draw.
class ChunkRenderer : public Renderer {
public:
    ChunkRenderer(const SceneryData& scenery, const SceneryData::Chunk& chunk)
        : ChunkRenderer(scenery.propsOf(chunk, &Shape::near), scenery.propsOf(chunk, &Shape::far), chunk.ground) {}

    bool solid() const override { return true; }
    std::optional<Sphere> bounds() const override { return bounds_; }
    void draw(const View& view, const Mat4& localToWorld) override {
        const Vec3 offset = transformPoint(localToWorld, bounds_.center) - view.eye;
        if (glm::length(offset) < detailDistance) {
            props_.draw(view, localToWorld, {});
            ground_.draw(view, localToWorld, {.plain = true});
        } else if (glm::dot(offset, view.forward) < hazeEnd) {
            // The limit is depth along the view, not straight distance: a chunk 60 away but only
            // 45 ahead is still drawn. From a depth of 52, where the haze ends, it is left out.
            distant_.draw(view, localToWorld, {.plain = true});
        }
    }

private:
    using Shape = SceneryData::Shape;

    // `nearProps` is copied for the bounds and only then moved into `props_`. This relies on
    // `bounds_` being declared before the meshes.
    ChunkRenderer(Mesh nearProps, Mesh farProps, const Shape& ground)
        : bounds_(boundsOf(joined(nearProps, ground.near))),
          props_(std::move(nearProps)),
          ground_(ground.near),
          distant_(joined(std::move(farProps), ground.far)) {
        order = landOrder;
    }

    Sphere bounds_;
    FixedMesh props_, ground_, distant_;
};

class Sky : public Renderer {
public:
    explicit Sky(const SceneryData& scenery) : mesh_(scenery.sky), haze_(scenery.haze) { order = skyOrder; }

    bool solid() const override { return true; }
    void draw(const View& view, const Mat4&) override {
        // Placed at the eye on each draw, so that no camera gets nearer to it. It is not fogged,
        // as it lies behind the haze.
        mesh_.draw(view, compose(view.eye, {}, Vec3(1)), {.fogged = false, .plain = true});
    }

protected:
    // Repeated each frame, so that a camera made later gets the haze too. Cameras that do not see
    // this node keep their own fog.
    void lateUpdate() override {
        for (Camera* camera : Camera::all())
            if (camera->sees(node())) camera->fog = {haze_, hazeStart, hazeEnd};
    }

private:
    FixedMesh mesh_;
    Color haze_;
};

/// Carries its children round in a circle.
class Orbit : public Component {
public:
    // Wider circles turn faster: a radius of 5 gives 8 + 0.8 * 5 = 12 degrees a second.
    explicit Orbit(float radius) : degreesASecond_(slowest + faster * radius) {}

protected:
    void update() override { node().localRotation *= turnAbout(axis::up, degreesASecond_ * deltaTime()); }

private:
    static constexpr float slowest = 8, faster = 0.8f;
    float degreesASecond_;
};

// The pivot stands at the circle's middle and the figure hangs off it by the radius, so turning
// the pivot carries the figure round. With no orbit the figure stands on the pivot.
void addActor(Node& parent, const SceneryData::Actor& actor) {
    Node& pivot = parent.addChild(actor.model, actor.position);
    pivot.localRotation = turnAbout(axis::up, actor.turn);
    if (actor.orbit > 0) pivot.add<Orbit>(actor.orbit);
    Node& figure = pivot.addChild("Figure", -axis::right * actor.orbit);
    figure.localScale = Vec3(actor.scale);
    figure.add<ModelRenderer>(actor.model);
    // No two of a kind move in step.
    figure.add<Animator>().speed = decorRng().uniform(0.85f, 1.15f);
}

}  // namespace

Node& addTrackLook(Node& parent, const TrackInfo& track) {
    const auto scenery = fromBinary<SceneryData>(assets().read(track.asset().append(SceneryData::ending)));
    return parent.spawn("TrackLook", [&](Node& look) {
        look.add<Sky>(scenery);
        for (const SceneryData::Chunk& chunk : scenery.chunks) look.add<ChunkRenderer>(scenery, chunk);
        for (const SceneryData::Actor& actor : scenery.actors) addActor(look, actor);
    });
}

std::vector<Node*> addObstacleFigure(Node& node, const TrackInfo& track, int kind) {
    auto& figure = node.add<ModelRenderer>(fmt::format("racing/items/{}-obstacle{}", track.era, kind));
    std::vector<Node*> pieces;
    // Joint 0 is left out; each later joint is a piece that can fly on its own.
    for (int joint = 1; joint < std::ssize(figure.model().data().rig.joints); ++joint)
        pieces.push_back(&figure.joint(joint));
    return pieces;
}

void addPickupFigure(Node& node, const TrackInfo& track, int kind) {
    // Kind 0 is the same star in every era; the other kind has a model for each.
    node.add<ModelRenderer>(kind == 0 ? "racing/items/star" : fmt::format("racing/items/{}-pickup", track.era));
    node.add<Animator>();
}

}  // namespace rz::racing
