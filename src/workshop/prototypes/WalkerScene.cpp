/*
 * Scatters plants over a meadow and puts a pet in it that walks under the player's control with a
 * camera behind. `LarkCharacterMo` moves the parent node, `Gait` animates the figure below it from
 * the same direction, and `LarkCameraController` follows the parent.
 */
#include "castle/cast/Cast.h"
#include "engine/core/Random.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/Sprite.h"
#include "workshop/Bench.h"
#include "workshop/prototypes/Lark.h"
#include "workshop/prototypes/PrototypeScenes.h"

namespace rz::workshop {
namespace {

/// Makes the figure step and turn as its walker moves.
class Gait : public Component {
public:
    explicit Gait(LarkCharacterMo& walker) : walker_(walker) {}

private:
    void update() override {
        const Vec3 direction = walker_->direction();
        auto& figure = node().get<castle::Figure>();
        figure.set(direction == Vec3(0) ? castle::PetActivity::Idle : castle::PetActivity::Walk);
        // The follow camera moves but never turns, so x in the world stays left and right on the
        // screen.
        figure.face(direction.x);
    }

    Ref<LarkCharacterMo> walker_;
};

void addMeadow(Node& scene) {
    struct Plant {
        const char* picture;
        float width;
    };
    constexpr Plant plants[] = {{"prop/tulip", 0.6f},   {"prop/sunflower", 0.8f},      {"prop/mushroom", 0.5f},
                                {"prop/blossom", 0.5f}, {"prop/deciduous-tree", 2.4f}, {"prop/evergreen-tree", 2.6f}};
    constexpr int count = 150;
    constexpr float clearing = 2.5f, edge = 19;
    scene.addChild("Meadow").add<ModelRenderer>("workshop/meadow").style.plain = true;
    for (int i = 0; i < count; ++i) {
        const Plant& plant = decorRng().pick(plants);
        // The taller a plant, the further out it starts, so that none hides the walker at first.
        const float distance = decorRng().uniform(clearing + 2 * plant.width, edge);
        // Angle and distance are both drawn evenly, so the plants stand denser towards the middle.
        const Vec3 place = turnAbout(axis::up, decorRng().uniform(0, 360)) * axis::forward * distance;
        auto& sprite = scene.addChild("Plant", place).add<Sprite>(plant.picture, plant.width);
        sprite.pivot = {0.5f, 0.04f};
        sprite.facesCamera = true;
    }
}

}  // namespace

void buildWalkerScene(Node& scene) {
    constexpr Vec3 cameraOffset{0, 2.6f, -5.4f};
    Canvas& screen = addBench(scene, "Jalan-Jalan");
    addHint(screen, "Berjalanlah dengan tombol panah atau W A S D");
    PictureBox& marker = addPicture(screen, centered({}, {130, 130}), "workshop/hit-zone");
    marker.node().name = "Marker";
    marker.hide();
    addMeadow(scene);

    Camera& camera = scene.make<Camera>("Camera");
    camera.background = rgb(0xbfe9ff);
    // Fog in the background's colour lets distant plants fade into it.
    camera.fog = {*camera.background, 14, 30};
    // The same offset is given to the controller below, so the camera starts where it wants to be
    // and doesn't glide at first.
    camera.node().localPosition = cameraOffset;
    camera.node().lookAt({0, 1.3f, 0});

    auto& walker = scene.make<LarkCharacterMo>("Lark", camera.node());
    // `Gait` must sit on the figure's own node, where it looks for `castle::Figure`.
    walker.node().make<castle::Figure>("Figure", castle::Character::pet(5, 1)).node().add<Gait>(walker);
    camera.node().add<LarkCameraController>(walker.node(), cameraOffset, marker);
}

}  // namespace rz::workshop
