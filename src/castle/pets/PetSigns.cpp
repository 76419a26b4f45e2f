#include "castle/pets/PetSigns.h"

#include "castle/hall/AutoFalse.h"
#include "castle/hall/HallLayout.h"
#include "castle/store/PetExperience.h"
#include "engine/animation/Tween.h"
#include "engine/physics/Collider2D.h"
#include "widgets/Basics.h"
#include "widgets/Celebration.h"
#include "widgets/Sway.h"

namespace rz::castle {
namespace {

constexpr std::array listIcon{needs[0].icon, needs[1].icon, needs[2].icon, "prop/wrapped-gift",
                              "prop/red-question-mark"};
constexpr std::array ListPresent{"prop/cow",         "prop/chicken",   "prop/sheaf-of-rice",
                                 "prop/leafy-green", "prop/tangerine", "prop/strawberry"};

Canvas& addSign(Node& node, Vec2 size) {
    return node.add<WorldCanvas>(size, hall::pixelsPerUnit, hall::order::sign).root();
}

}  // namespace

PetSigns::PetSigns() {
    addBars();
    addBubble();
    addGift();
}

void PetSigns::addBars() {
    Canvas& sign = addSign(node().addChild("Bars"), {90, 90});
    // One picture and plain fillings: seven pets' worth of `Bar`s would be a hundred draws a frame.
    StatsSlider = addPicture(sign, centered({0, 12}, {84, 58}), "castle/hall/pet-card");
    const auto addFilling = [this](float top, float height, Color color) -> ColorBox& {
        return StatsSlider->add<ColorBox>("filling", at(Anchor::TopLeft, {24, -top}, {0, height}), color);
    };
    for (const Need& need : needs)
        needFillings_.emplace_back(addFilling(8 + 13 * float(needFillings_.size()), 7, need.color));
    ExpSlider = addFilling(47, 4, theme().secondary);
    HealthSlider = sign.add<Bar>("Health", centered({0, 20}, {120, 20}), palette::red, 1.f);
    addPicture(*HealthSlider, at(Anchor::Left, {-18, 0}, {32, 32}), "prop/red-heart");
    HealthSlider->hide();
}

void PetSigns::addBubble() {
    PetEmoji = node().addChild("PetEmoji", {1.25f, 0.35f, -1});
    PetEmoji->tag = hall::tag::petIcon;
    PetEmoji->add<Collider2D>(Circle2D{0.68f}, Collider2DOptions{.trigger = true});
    PictureBox& bubble = sway(addPicture(addSign(*PetEmoji, {92, 92}), fill(), "castle/hall/bubble"), {.bob = 3});
    icon_ = sway(addPicture(bubble, centered({3, 5}, {50, 50}), {}), {.rock = 8, .period = 1.2f});
    PetEmoji->setActive(false);
}

void PetSigns::addGift() {
    GiftIcon = addSign(node().addChild("Gift", {0, 1.2f, -2}), {150, 150}).addGroup("GiftIcon");
    addRays(*GiftIcon, fill({-20, -20}));
    giftPicture_ = addPicture(*GiftIcon, centered({}, {84, 84}), {});
    giftAmount_ = addLabel(*GiftIcon, centered({56, -30}, {80, 50}), "", outlinedText(40));
    GiftIcon->hide();
    GiftIcon->node().add<AutoFalse>();
}

void PetSigns::showStats(const DetailPetInfo& pet) {
    constexpr float fullWidth = 50;
    for (std::size_t i = 0; i < needs.size(); ++i) needFillings_[i]->layout.size.x = fullWidth * needs[i].share(pet);
    ExpSlider->layout.size.x = fullWidth * experienceDrawn_ * clamp01(pet.petExperience / experienceNeeded(pet.PetLVL));
}

Routine PetSigns::fillExperience() {
    co_await tween({1, Ease::Out}, [this](float t) { experienceDrawn_ = t; });
}

void PetSigns::showBubble(std::optional<PetIcon> icon) {
    if (std::exchange(shown_, icon) == icon) return;
    PetEmoji->setActive(icon.has_value());
    if (!icon) return;
    icon_->picture = listIcon[int(*icon)];
    popIn(*icon_->parent());
}

void PetSigns::showGift(int seedKind, int amount) {
    giftPicture_->picture = ListPresent.at(seedKind);
    giftAmount_->setText("x{}", amount);
    GiftIcon->hide();
    popIn(*GiftIcon);
    GiftIcon->node().localPosition.y = 0;
    GiftIcon->run(moveTo(GiftIcon->node(), {0, 40, 0}, {1.5f, Ease::Out}));
}

}  // namespace rz::castle
