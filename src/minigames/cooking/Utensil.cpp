/*
 * Draws the vessel that ingredients are poured into and cooked in, and animates it while it is in
 * use. pour() plays one ingredient going in. For cooking, load() puts in the food and
 * setDoneness() then fades it from raw to cooked. update() eases one value, vigour_, towards isOn,
 * and the shaking, stirring, flame, noise and splashes all take their strength from it.
 */
#include "minigames/cooking/Utensil.h"

#include <map>

#include "engine/animation/Tween.h"
#include "engine/audio/Audio.h"
#include "engine/content/Table.h"
#include "engine/core/Time.h"
#include "minigames/frame/Feedback.h"
#include "widgets/Sway.h"

namespace rz::cooking {
namespace {

constexpr int bitCount = 6;
constexpr float pourSeconds = 1, splashEvery = 0.28f;

ParticleStyle steamStyle() {
    return {.picture = "fx/puff",
            .colors = {white.withAlpha(0.55f)},
            .rate = 5,
            .lifetime = {1, 1.6f},
            .size = {40, 70},
            .growth = 1.8f,
            .speed = {70, 130},
            .spread = 14,
            .area = {200, 20, 0}};
}

}  // namespace

Utensil::Utensil(const std::string& name)
    : look_(loadTable<std::map<std::string, UtensilLook>>("castle/kitchen/utensils").at(name)) {
    const auto layer = [&](std::string_view part) { return fmt::format("castle/kitchen/{}/{}", name, part); };
    if (look_.heated) {
        addPicture(*this, centered({0, -176}, {500, 160}), "castle/kitchen/stove");
        flame_ = sway(addPicture(*this, centered({0, -122}, {340, 90}), "castle/kitchen/flame"),
                      {.pulse = 0.04f, .period = 0.35f});
    }
    // What belongs inside is added between the back and the front, so the front covers it. Stove
    // and flame are not part of body_ and so do not shake with it.
    body_ = addGroup("body");
    addPicture(*body_, fill(), layer("back"));
    liquid_ = addPicture(*body_, fill(), layer("liquid"), transparent);
    bits_ = body_->addGroup("bits", centered(look_.contents, {}));
    fried_ = body_->addGroup("fried", centered(look_.contents + Vec2{0, 8}, {}));
    stirrer_ = addPicture(*body_, centered(look_.contents + Vec2{74, 96}, {240, 240}), look_.stirrer);
    stirrer_->hide();
    addPicture(*body_, fill(), layer("front"));
    drops_ = addSplash(*this, look_.mouth);
    steam_ = add<ParticleView>("steam", centered(look_.mouth, {}), steamStyle());
    steam_->emitting = look_.heated;
    noise_ = node().add<SoundSource>(Sound{.clip = look_.sound, .loop = true});
}

Routine Utensil::pour(RecipeItem item) {
    const Vec2 spout = look_.mouth + Vec2{0, 110};
    auto& stream = add<ParticleView>("stream", centered(spout, {}),
                                     ParticleStyle{.picture = "fx/dot",
                                                   .colors = {item.color},
                                                   .rate = 110,
                                                   .lifetime = Vec2(std::sqrt((spout.y - look_.contents.y) / 900)),
                                                   .size = {16, 28},
                                                   .speed = {20, 70},
                                                   .gravity = {0, -1800, 0}});
    Widget& tipped = addPicture(*this, centered(spout + Vec2{58, 22}, {150, 150}), item.shownPicture());
    playSound(item.bahan() == minigames::Bahan::Telur ? "sound/egg" : "sound/pour");
    // An empty vessel starts from the item's own colour at zero alpha, so the liquid fades in
    // without a foreign tint.
    const Color before = liquid_->tint.a > 0 ? liquid_->tint : item.color.withAlpha(0);
    co_await tween({pourSeconds, Ease::Linear}, [&](float t) {
        // The item is tipped within the first fifth of the time. The stream runs from 0.15 to
        // 0.75, the liquid changes from 0.3 to 0.8, and the item fades out in the last seventh.
        tipped.node().localRotation = turnAbout(axis::forward, 110 * clamp01(t * 5) + 5 * std::sin(t * 10 * pi));
        tipped.opacity = clamp01((1 - t) * 7);
        stream.emitting = t > 0.15f && t < 0.75f;
        liquid_->tint = mix(before, item.color, clamp01(t * 2 - 0.6f));
    });
    tipped.node().destroy();
    splash(*drops_, item.color);
    minigames::bump(*body_);
}

void Utensil::load(const ListMenu& recipe) {
    raw_ = recipe.rawColor;
    cooked_ = recipe.cookedColor;
    // The chosen list needs at least one ingredient, or the modulo below would divide by zero.
    // With two, the six bits alternate between them. Call this once for a utensil, as another call
    // would add six more bits.
    const std::vector<RecipeItem> solids = recipe.cut.empty() ? recipe.mixed : recipe.cut;
    for (int i = 0; i < bitCount; ++i)
        addPicture(*bits_, centered({}, Vec2(recipe.fried.empty() ? 52 : 92)),
                   solids[i % solids.size()].shownPicture());
    if (!recipe.fried.empty()) addCropped(*fried_, {}, 250, recipe.piecePicture(recipe.fried));
    stirrer_->show();
    setDoneness(0);
}

void Utensil::setDoneness(float share) {
    liquid_->tint = mix(raw_, cooked_, share);
    // The bits are whole up to 0.55 and gone at 0.8, while the fried piece comes in from 0.5 to
    // 0.75, so the two overlap.
    bits_->opacity = clamp01((0.8f - share) * 4);
    fried_->opacity = clamp01((share - 0.5f) * 4);
}

void Utensil::update() {
    // From rest to full strength takes 0.2 seconds, and so does the way back.
    vigour_ = moveToward(vigour_, isOn, 5 * deltaTime());
    // Summed up step by step, so a change of speed does not make the movement jump.
    turn_ += (0.6f + 8 * vigour_) * deltaTime();

    body_->node().localRotation = turnAbout(axis::forward, look_.shake * vigour_ * std::sin(turn_ * 4));
    stirrer_->node().localPosition = Vec3{60 * std::cos(turn_), 12 * std::sin(turn_), 0} * vigour_;
    fried_->node().localPosition.y = 46 * vigour_ * std::abs(std::sin(turn_));
    fried_->node().localRotation = turnAbout(axis::forward, 9 * vigour_ * std::cos(turn_));
    float angle = turn_;
    const Vec2 orbit = look_.stirrer.empty() ? Vec2{44, 46} : Vec2{104, 22};
    bits_->forEachShownChild([&](Widget& bit) {
        angle += 2 * pi / bitCount;
        const float hop = 26 * vigour_ * std::abs(std::sin(angle * 2));
        bit.node().localPosition = {orbit.x * std::cos(angle), orbit.y * std::sin(angle) + hop, 0};
        bit.node().localRotation = turnAbout(axis::forward, 30 * std::sin(angle));
    });
    if (flame_) flame_->swell = 0.92f + 0.2f * vigour_;

    noise_->volume = vigour_;
    // At rest nothing below runs, so the wait for the next splash stands still too.
    if (vigour_ == 0) return noise_->stop();
    if (!noise_->isPlaying()) noise_->play();
    if ((untilSplash_ -= deltaTime()) > 0) return;
    untilSplash_ = splashEvery;
    splash(*drops_, liquid_->tint);
}

}  // namespace rz::cooking
