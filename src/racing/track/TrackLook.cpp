#include "racing/track/TrackLook.h"

#include "engine/animation/Animator.h"
#include "engine/content/Assets.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "racing/track/SceneryData.h"

namespace rz::racing {
namespace {

constexpr float hazeStart = 12, hazeEnd = 52;
/// A chunk whose middle is farther from the eye is drawn coarsely.
constexpr float detailDistance = 11;
/// The sky comes after the land, so that only what shows of it is painted, and before cars and effects.
constexpr int landOrder = -2, skyOrder = -1;

void drawFixed(const Model& model, const View& view, const Mat4& place, const MeshStyle& style = {}) {
    model.meshFor(0).draw(view, {&place, 1}, style);
}

class ChunkRenderer : public Renderer {
public:
    ChunkRenderer(const SceneryData& scenery, const SceneryData::Chunk& chunk)
        : near_(ModelData{scenery.meshOf(chunk, &SceneryData::Prop::near)}),
          far_(ModelData{scenery.meshOf(chunk, &SceneryData::Prop::far)}) {
        order = landOrder;
    }

    bool solid() const override { return true; }
    std::optional<Sphere> bounds() const override { return near_.bounds(); }
    void draw(const View& view, const Mat4& localToWorld) override {
        const Vec3 offset = transformPoint(localToWorld, near_.bounds().center) - view.eye;
        if (glm::dot(offset, view.forward) > hazeEnd) return;
        drawFixed(glm::length(offset) < detailDistance ? near_ : far_, view, localToWorld);
    }

private:
    Model near_, far_;
};

class Sky : public Renderer {
public:
    explicit Sky(const SceneryData& scenery) : model_(ModelData{scenery.sky}), haze_(scenery.haze) { order = skyOrder; }

    bool solid() const override { return true; }
    void draw(const View& view, const Mat4&) override {
        drawFixed(model_, view, compose(view.eye, {}, Vec3(1)), {.fogged = false});
    }

protected:
    void lateUpdate() override {
        for (Camera* camera : Camera::all())
            if (camera->sees(node())) camera->fog = {haze_, hazeStart, hazeEnd};
    }

private:
    Model model_;
    Color haze_;
};

/// Carries its children round in a circle.
class Orbit : public Component {
public:
    explicit Orbit(float radius) : degreesASecond_(slowest + faster * radius) {}

protected:
    void update() override { node().localRotation *= turnAbout(axis::up, degreesASecond_ * deltaTime()); }

private:
    static constexpr float slowest = 8, faster = 0.8f;
    float degreesASecond_;
};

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
    for (int joint = 1; joint < std::ssize(figure.model().data().rig.joints); ++joint)
        pieces.push_back(&figure.joint(joint));
    return pieces;
}

void addPickupFigure(Node& node, const TrackInfo& track, int kind) {
    node.add<ModelRenderer>(kind == 0 ? "racing/items/star" : fmt::format("racing/items/{}-pickup", track.era));
    node.add<Animator>();
}

}  // namespace rz::racing
