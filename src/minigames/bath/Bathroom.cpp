/*
 * Builds the bathroom and plays its effects. Everything hangs from one node, and depth places the
 * pet between the room behind it and the tub, foam and drops in front. lather and rinse set the
 * amount of foam wanted, while update moves the amount shown toward it and sizes the tufts, so the
 * foam keeps changing after the call has returned. The emitters are made once and set off again
 * when needed.
 */
#include "minigames/bath/Bathroom.h"

#include "engine/animation/Tween.h"
#include "engine/audio/Audio.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "widgets/Sway.h"

namespace rz::bath {
namespace {

// A picture 400 wide is drawn 10 world units wide, and the camera's size comes to 360 / 40 = 9.
constexpr float canvasUnitsPerUnit = 40;
constexpr Color water = rgb(0x7fd8ff);

/// A picture at the size it was drawn in.
Sprite& addScenery(Node& parent, const char* name, Vec3 position, int order) {
    const PictureRef picture = name;
    return parent.addChild(name, position).add<Sprite>(picture, picture->size().x / canvasUnitsPerUnit, order);
}

Particles& addEmitter(Node& parent, Vec3 position, ParticleStyle style, bool playing = false) {
    auto& emitter = parent.addChild("particles", position + inFront).add<Particles>(std::move(style), playing);
    emitter.order = 3;
    return emitter;
}

ParticleStyle bubbles(float rate, Vec3 area) {
    return {.picture = "castle/bath/bubble",
            .rate = rate,
            .lifetime = {2, 4.5f},
            .size = {0.35f, 1.1f},
            .growth = 1.3f,
            .speed = {0.8f, 2.2f},
            .spread = 35,
            .area = area};
}

ParticleStyle drops(int count, float spread) {
    return {.picture = "fx/dot",
            .colors = {water, white},
            .burst = count,
            .lifetime = {0.5f, 0.9f},
            .size = {0.3f, 0.8f},
            .growth = 0.4f,
            .speed = {5, 13},
            .spread = spread,
            .gravity = {0, -24, 0}};
}

}  // namespace

Bathroom::Bathroom() {
    // Only x is moved here. The y and z of petPlace go to the pet's seat, so the other children
    // count their height from 0.
    node().localPosition.x = petPlace.x;
    camera = node().addChild("Camera", {0, 0, -30}).add<Camera>();
    camera->orthoSize = 360 / canvasUnitsPerUnit;
    camera->background = rgb(0xbfe9f5);
    addScenery(node(), "castle/bath/room", {0, 0, 20}, -2);

    SelectedPet = node().addChild("PetSeat", {0, petPlace.y, petPlace.z}).add<PetBathBehaviourScript>();
    // Low in the tub, so that the viruses have fanned out by the time they pass the pet's face.
    spawnPoint = node().addChild("SpawnPoint", {0, -6.5f, 0});
    addArea(tag::head, {0, 1.5f}, {7, 6});
    // Wide enough for every point that a virus may aim at.
    bodyArea = addArea(tag::body, {0, -3.5f}, {9, 4});
    addTub();
    addFoam();
}

Node& Bathroom::addArea(const char* tag, Vec2 offset, Vec2 size) {
    Node& area = node().addChild(tag, {offset, 0});
    area.tag = tag;
    area.add<Collider2D>(Box2D{size}, Collider2DOptions{.trigger = true});
    return area;
}

void Bathroom::addTub() {
    // Depth 10 puts the suds behind the pet at 1, while the tub and the duck at -10 cover it, so
    // the pet appears to sit in the water.
    sway(addScenery(node(), "castle/bath/suds", {0, -2.9f, 10}, -1), {.drift = 0.12f, .pulse = 0.015f, .period = 3});
    addScenery(node(), "castle/bath/tub", Vec3(0, -5.5f, 0) + inFront, 1);
    sway(node().addChild("duck", Vec3(5, -2.3f, 0) + inFront).add<Sprite>("castle/bath/duck", 2.3f),
         {.bob = 0.12f, .drift = 0.25f, .rock = 7});
    addEmitter(node(), {0, -3, 0}, bubbles(2.5f, {13, 0.5f, 0}), true);
    splash_ = addEmitter(node(), {0, -3, 0}, drops(36, 55));
    splash_->cloud.style.area = {8, 0, 0};
    drops_ = addEmitter(node(), {}, drops(24, 180));
}

void Bathroom::addFoam() {
    // From the belly up to a cap, as x, y and width.
    constexpr Vec3 tufts[]{{-1.3f, -2.7f, 2.2f}, {1.2f, -2.5f, 2.4f}, {0, -2, 1.7f},      {-2.4f, -1.6f, 1.7f},
                           {2.5f, -1.4f, 1.6f},  {-1.7f, 2.2f, 2.2f}, {1.6f, 2.4f, 2.4f}, {0, 2.9f, 2.8f}};
    // The order counts, since update grows the tufts from first to last: the first five lie on the
    // body, the last three on the head.
    for (const Vec3& tuft : tufts) {
        Node& place = node().addChild("foam", Vec3(tuft.x, tuft.y, 0) + inFront);
        // sway moves the inner node and update scales the outer one, so neither overwrites the
        // other.
        foam_.emplace_back(
            sway(place.addChild("tuft").add<Sprite>("castle/bath/foam", tuft.z), {.rock = 5, .pulse = 0.05f}));
    }
    // A rate of 0 gives no bubbles by itself; lather emits them in one go.
    suds_ = addEmitter(node(), {0, -1.5f, 0}, bubbles(0, {6, 3, 0}));
    shower_ = addEmitter(node(), {0, 6.5f, 0},
                         {.picture = "prop/droplet",
                          .rate = 70,
                          .lifetime = {0.6f, 0.75f},
                          .size = {0.3f, 0.6f},
                          .speed = {6, 8},
                          .direction = -axis::up,
                          .spread = 22,
                          .area = {3, 0, 0},
                          .gravity = {0, -18, 0}});
    shine_ = addEmitter(node(), {0, 0.5f, 0},
                        {.colors = {white, rgb(0xfff0a8)},
                         .lifetime = {0.8f, 1.8f},
                         .size = {0.7f, 1.7f},
                         .growth = 0.3f,
                         .speed = {0.3f, 1.2f},
                         .area = {7, 6, 0},
                         .spin = 60});
}

void Bathroom::lather(float amount) {
    // Soap's 0.625 of eight tufts is five, which leaves the head bare; the sponge's 1 covers it
    // too.
    lather_ = amount;
    suds_->cloud.emit(suds_->node(), 24);
}

void Bathroom::rinse() {
    // Shorter than the two seconds that a wash lasts, so the shower is off before the next tool
    // can start. At 0.7 a second, a full lather is gone in about 1.4.
    constexpr float showerSeconds = 1.8f;
    lather_ = 0;
    shower_->play();
    after(showerSeconds, [this] {
        shower_->stop();
        shine_->cloud.emit(shine_->node(), 22);
        playSound("sound/clean");
    });
}

void Bathroom::burst(Vec3 position, Color color) {
    drops_->node().setPosition(position + inFront);
    drops_->cloud.style.colors = {color, color, white};
    drops_->play();
}

void Bathroom::update() {
    shownLather_ = moveToward(shownLather_, lather_, 0.7f * deltaTime());
    for (std::size_t i = 0; i < foam_.size(); ++i) {
        // Tufts grow one after another: a lather of 0.3 makes 2.4 of eight, so the first two are
        // full, the third is at 0.4 and the rest are at 0.
        const float grown = clamp01(shownLather_ * float(foam_.size()) - float(i));
        foam_[i]->node().parent()->localScale = Vec3(eased(Ease::OutBack, grown));
    }
}

}  // namespace rz::bath
