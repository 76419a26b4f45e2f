/*
 * Fills a box with toys that each carry small behaviours, and sets up three cameras to look at it,
 * picked by a row of toggles. The canvas and the box are made first, because the cameras and the
 * present button put parts into both. The toys are prefabs, functions that fill in a node they are
 * given, and go to a SpawnPrefabManager on the box. A camera is shown or hidden through the
 * showState of its toggle, so the toggle group decides which one is seen.
 */
#include "app/ToyBoxScene.h"

#include "castle/cast/Cast.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scenes.h"
#include "racing/garage/CarFigure.h"
#include "shell/audio/SceneMusic.h"
#include "shell/behaviours/CameraMoves.h"
#include "shell/behaviours/Display.h"
#include "shell/behaviours/Lifetime.h"
#include "shell/behaviours/Motion.h"
#include "shell/behaviours/TouchEffectManager.h"
#include "shell/scenes/SceneNames.h"
#include "widgets/Basics.h"
#include "widgets/Toggle.h"

namespace rz {
namespace {

/// In front of where `PanScreen` puts its camera.
constexpr Vec3 boxCenter{10, 0, 10};

// Starts and ends at 1, with a peak of 1.2 halfway, so a loop over it has no jump where it begins
// again.
const Curve swing{{{0, 1}, {0.5f, 1.2f}, {1, 1}}, Ease::InOut};

// Turns the given node into the toy instead of making a new one, so a prefab can pass its own node
// and addBubble a fresh child. Returning that node lets the caller add a behaviour in the same
// expression.
Node& addToy(Node& node, std::string name, Vec3 place, PictureRef picture, float width) {
    node.name = std::move(name);
    node.localPosition = place;
    node.add<Sprite>(std::move(picture), width);
    return node;
}

void addBubble(Node& node) {
    constexpr float room = 1.2f;
    node.localPosition = {-4.2f, 0.8f, 0};
    // Six walls close the bubble in. Each is centred 1.2 + 0.5 = 1.7 from the middle and measures
    // 3.6 - 2.6 = 1 along its own axis, which puts its inner face at 1.2. Across, it measures 3.6,
    // so neighbouring walls overlap and leave no gap at the edges.
    for (const Vec3& side : {axis::right, axis::up, axis::forward})
        for (const float sign : {-1.f, 1.f})
            node.addChild("wall", side * sign * (room + 0.5f))
                .add<Collider>(BoxShape{Vec3(3 * room) - side * (3 * room - 1)});
    Node& bubble = addToy(node.addChild(""), "Bubble", {}, "prop/bubbles", 1);
    // The picture is flat, and on a body that rolls it would otherwise turn its edge to the
    // viewer.
    bubble.get<Sprite>().facesCamera = true;
    auto& body = bubble.add<RigidBody>(SphereShape{0.4f});
    // Without gravity the bubble floats, and the drag lets it slow down after a push.
    body.useGravity = false;
    body.drag = 5;
    bubble.add<BouncingScript3D>(2.f);
}

void addSign(Node& node) {
    constexpr int signOrder = 5;
    node.localPosition = {0, 2.3f, 0};
    auto& sign = node.add<WorldCanvas>(Vec2{420, 84}, 100.f, signOrder);
    addRibbon(sign.root(), centered({}, {420, 84}), "Kotak Mainan");
    Node& rays = addToy(node.addChild(""), "Rays", {}, "fx/rays", 4);
    auto& order = rays.add<RenderQueueModifier>();
    // The rays and the sign share one position, so depth cannot tell which lies in front; the
    // order is set against the sign instead.
    order.m_target = sign;
    order.m_type = RenderQueueModifier::RenderType::BACK;
    auto& turn = rays.add<AutoRotate>(20.f);
    // Leaves only the turn within the plane of the picture, so the rays spin like a wheel and stay
    // facing front.
    turn.RotateOnX = turn.RotateOnY = false;
}

std::vector<Prefab> toys() {
    return {
        [](Node& n) {
            // The sprite is given no picture of its own, as SpriteDisplay names the one to show.
            addToy(n, "Garden", {0, 0, 1}, {}, 20).add<SpriteDisplay>("start", "garden");
            n.add<SetRenderQueue>(-10);
        },
        addSign,
        addBubble,
        [](Node& n) {
            n.localPosition = {-2, -2.2f, 0};
            n.localScale = Vec3(1.6f);
            n.add<castle::Figure>(castle::Character::pet(1));
        },
        [](Node& n) {
            n.localPosition = {2.6f, -2.2f, -1};
            n.localScale = Vec3(4);
            racing::addCarFigure(n, racing::allCars().back());
            n.add<SimpleRotation>(40.f);
        },
        [](Node& n) {
            addToy(n, "Heart", {-2, 0.7f, 0}, "prop/sparkling-heart", 0.8f).add<objGrow>(CurveLoop{swing, 1});
        },
        [](Node& n) {
            // The mask lets only y through, so the balloon goes up and down but not sideways.
            addToy(n, "Balloon", {4.6f, 1.6f, 0}, "start/balloon", 1.3f)
                .add<objTranslate>(CurveLoop{swing}, glm::bvec3{false, true, false});
        },
        [](Node& n) {
            addToy(n, "Cloud", {2.4f, 0.8f, 0}, "start/cloud", 2).add<Collider2D>(Box2D{{2, 1}});
            n.add<MoveBackGround>();
        },
    };
}

/// Gives the choice whose camera this is a way to switch it on.
void offerCamera(Toggle& choice, Camera& camera) {
    // The old showState is copied into the lambda before the new one replaces it. Calling it first
    // keeps the toggle's own look in step; without it only the camera would change.
    choice.showState = [look = choice.showState, &camera](bool on) {
        look(on);
        camera.show(on);
    };
}

void addCameras(Node& scene, Node& box, Widget& canvas) {
    Grid& row = addGrid(canvas, at(Anchor::Bottom, {0, 18}, {}), 3, {220, 80}, {16, 0});
    std::vector<Ref<Toggle>> choices;
    const auto addCamera = [&](ButtonLook look) -> Camera& {
        // Reads look.text now, because look is moved into addChoice a few lines below.
        Camera& camera = scene.make<Camera>(look.text + " camera");
        // The box lies at z 10, so the camera starts ten units in front of it and level with its
        // middle.
        camera.node().localPosition = {boxCenter.x, 0, 0};
        camera.fieldOfView = 40;
        camera.background = palette::sky;
        offerCamera(*choices.emplace_back(addChoice(row, {}, std::move(look))), camera);
        return camera;
    };

    Camera& panning = addCamera({"Geser", "prop/left-right-arrow"});
    // Close to the half height the other cameras see at the box, 10 * tan(20°) = 3.64, so the toys
    // keep about the same size on switching.
    panning.orthoSize = 3.6f;
    // Keeps the camera between x 8 and x 12, with no way up or down.
    panning.node().add<PanScreen>(Rect{{boxCenter.x - 2, 0}, {boxCenter.x + 2, 0}});
    addCamera({"Putar", "prop/counterclockwise-arrows-button"}).node().add<CameraSwipeManager>();
    Node& plane = box.addChild("plane");
    // Points the plane's up axis along -z, toward the cameras, so it stands upright through the
    // middle of the box.
    plane.localRotation = turnAbout(axis::right, -90);
    addCamera({"Cubit", "prop/pinching-hand"}).node().add<ScrollCamera>(plane, true);

    Toggle::group(choices);
    // Must follow the wiring of all three, since switching a choice on is what shows its camera.
    choices.front()->setOn(true);
}

/// A present that stays for a while, and a star that blinks.
void addPresentButton(Node& box, Widget& canvas) {
    Node& blink = addToy(box.addChild(""), "Blink", {0, -0.6f, -1}, "prop/glowing-star", 1.4f);
    // Put to sleep before OnActive is added, so that the button is what first wakes it.
    blink.setActive(false);
    blink.add<OnActive>();

    // The button keeps this lambda after the function has returned. That works because blink and
    // box are references to nodes of the scene; a plain local captured the same way would be gone.
    Button& button =
        addTileButton(canvas, at(Anchor::TopRight, {-20, -20}, {130, 130}), {"Hadiah", "prop/wrapped-gift"}, [&] {
            blink.setActive(true);
            box.spawn("", [](Node& n) {
                // Grows from nothing to 1.2 and settles back to 1, so the present seems to pop
                // out.
                const Curve pop{{{0, 0}, {0.6f, 1.2f}, {1, 1}}, Ease::InOut};
                addToy(n, "Present", {0, -1.8f, 0}, "prop/teddy-bear", 1.4f).add<SimpleScale>(pop, pop).startAnimation =
                    true;
                n.add<SelfDestruct>();
            });
        });
    auto& lid = button.icon->node().add<SelectASprite>("prop/confetti-ball");
    button.onHold = [&lid](bool down) { down ? lid.F_Sprite_ON() : lid.F_Sprite_OFF(); };
}

}  // namespace

void buildToyBoxScene(Node& scene) {
    Canvas& canvas = addScreen(scene, castleTheme);
    Node& box = scene.addChild("Toys", boxCenter);
    box.add<SpawnPrefabManager>(std::vector<PrefabList>{{"ToyBox", toys()}});
    addBackButton(canvas, [] { scenes().load(startScene); });
    addCameras(scene, box, canvas);
    addPresentButton(box, canvas);
    scene.make<TouchEffectManager>("TouchEffects").node().add<DontDestroy>();
    addSceneMusic(scene, "music/start");
}

}  // namespace rz
