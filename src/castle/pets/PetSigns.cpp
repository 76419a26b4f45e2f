/*
 * Builds and moves the card, bubble and gift that float over a pet. The constructor builds all the
 * parts once, and later calls only change widths, pictures and visibility. Each late update first
 * slides the card into the view and then places the bubble, which reads how far the card has slid,
 * so that order matters. The fillings change only when showStats is called, and fillExperience
 * merely drives a factor which showStats multiplies in.
 */
#include "castle/pets/PetSigns.h"

#include "castle/hall/AutoFalse.h"
#include "castle/hall/HallLayout.h"
#include "castle/store/PetExperience.h"
#include "engine/animation/Tween.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "widgets/Basics.h"
#include "widgets/Celebration.h"
#include "widgets/Sway.h"

namespace rz::castle {
namespace {

// Indexed by the value of PetIcon, so both lists must keep the same order.
constexpr std::array listIcon{needs[0].icon, needs[1].icon, needs[2].icon, "prop/wrapped-gift",
                              "prop/red-question-mark"};
constexpr std::array ListPresent{"prop/cow",         "prop/chicken",   "prop/sheaf-of-rice",
                                 "prop/leafy-green", "prop/tangerine", "prop/strawberry"};

constexpr Vec2 cardSize{84, 58};
constexpr Vec3 bubblePlace{1.25f, 0.35f, -1};
constexpr float bubbleRadius = 0.68f;
/// Between a slid card and the edge of the view; its tail stops short of its round corners.
constexpr float viewMargin = 8, tailReach = cardSize.x / 2 - 16;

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
    StatsSlider = addPicture(sign, centered({0, 12}, cardSize), "castle/hall/pet-card");
    cardTail_ = addPicture(*StatsSlider, at(Anchor::Bottom, {0, -12}, {22, 14}), "castle/hall/pet-card-tail");
    cardTail_->node().name = "Tail";
    const auto addFilling = [this](float top, float height, Color color) -> ColorBox& {
        return StatsSlider->add<ColorBox>("filling", at(Anchor::TopLeft, {24, -top}, {0, height}), color);
    };
    // The row comes from the number of fillings made so far: tops at 8, 21 and 34 for the first
    // three, which leaves 47 for the experience. The order of the fillings is that of the needs,
    // and showStats relies on it.
    for (const Need& need : needs)
        needFillings_.emplace_back(addFilling(8 + 13 * float(needFillings_.size()), 7, need.color));
    ExpSlider = addFilling(47, 4, theme().secondary);
    HealthSlider = sign.add<Bar>("Health", centered({0, 20}, {120, 20}), palette::red, 1.f);
    addPicture(*HealthSlider, at(Anchor::Left, {-18, 0}, {32, 32}), "prop/red-heart");
    HealthSlider->hide();
}

void PetSigns::addBubble() {
    PetEmoji = node().addChild("PetEmoji", bubblePlace);
    PetEmoji->tag = hall::tag::petIcon;
    PetEmoji->add<Collider2D>(Circle2D{bubbleRadius}, Collider2DOptions{.trigger = true});
    PictureBox& bubble = sway(addPicture(addSign(*PetEmoji, {92, 92}), fill(), "castle/hall/bubble"), {.bob = 3});
    icon_ = sway(addPicture(bubble, centered({3, 5}, {50, 50}), {}), {.rock = 8, .period = 1.2f});
    // Matches the empty `shown_`, so that a first showBubble without an icon has nothing to do.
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

// Starts again from the resting place over the pet, because the slide has to be measured from
// there and not from where the last frame left the card. Without a camera, or with the card
// hidden, both offsets simply stay 0.
void PetSigns::keepCardInView() {
    Node& bars = *StatsSlider->node().parent();
    bars.localPosition.x = 0;
    cardTail_->layout.offset.x = 0;
    const Camera* camera = Camera::main();
    if (!camera || !StatsSlider->shown()) return;
    const Vec3 above = bars.position();
    const float x = camera->toScreen(above).x;
    // Half the card's width in screen units, found by projecting its right edge, so it follows the
    // camera's zoom.
    const float half = camera->toScreen(above + axis::right * (cardSize.x / 2 / hall::pixelsPerUnit)).x - x;
    const Rect view = camera->area();
    // Converts the view margin from card units to screen units. If half the card covers 84, the
    // margin is 84 + 8 * 84 / 42 = 100. The clamp below needs a view at least two such margins
    // wide.
    const float margin = half + viewMargin * half / (cardSize.x / 2);
    // Once the pet itself has left the view its card follows it out.
    const float slid = std::clamp(x, view.min.x + margin, view.max.x - margin) - x;
    // With a margin of 100 and the view starting at 0, a pet at 30 gets a slide of 70. One at -10
    // would need 110, which is more than the margin, so its card is left over it.
    if (slid == 0 || std::abs(slid) > margin) return;
    bars.setPosition(camera->toWorld(camera->toScreen(above) + Vec2(slid, 0), above.z));
    // The tail moves against the slide, converted back to card units, to stay over the pet. A
    // slide of 70 with a half of 84 asks for -35, which is held at -26, the reach of the tail.
    cardTail_->layout.offset.x = std::clamp(-slid / half * cardSize.x / 2, -tailReach, tailReach);
}

void PetSigns::keepBubbleInView() {
    // Beside the card, wherever that has slid.
    const float card = StatsSlider->node().parent()->localPosition.x;
    // Tried on the right first, so that the edge is measured there each frame and the bubble can
    // return once there is room.
    PetEmoji->localPosition = bubblePlace + Vec3(card, 0, 0);
    const Camera* camera = Camera::main();
    if (!camera) return;
    const float edge = camera->toScreen(PetEmoji->position() + axis::right * bubbleRadius).x;
    const bool left = edge > camera->area().max.x;
    if (left) PetEmoji->localPosition.x = card - bubblePlace.x;
    // Its tail points back at the pet, and the icon in it reads the right way round.
    const float side = left ? -1 : 1;
    // Mirroring the bubble mirrors the icon inside it too, so the icon gets the same sign again:
    // -1 * -1 = 1.
    icon_->parent()->node().localScale.x = side;
    icon_->node().localScale.x = side;
}

void PetSigns::showStats(const DetailPetInfo& pet) {
    constexpr float fullWidth = 50;
    for (std::size_t i = 0; i < needs.size(); ++i) needFillings_[i]->layout.size.x = fullWidth * needs[i].share(pet);
    // At half the needed experience, with 0.4 of the bar drawn out, the width is 50 * 0.4 * 0.5 =
    // 10. `experienceDrawn_` starts at 1, so the bar is right even if fillExperience is never run.
    ExpSlider->layout.size.x = fullWidth * experienceDrawn_ * clamp01(pet.petExperience / experienceNeeded(pet.PetLVL));
}

Routine PetSigns::fillExperience() {
    co_await tween({1, Ease::Out}, [this](float t) { experienceDrawn_ = t; });
}

void PetSigns::showBubble(std::optional<PetIcon> icon) {
    // The exchange stores the new icon and compares the old one with it. Asking for the same icon
    // again therefore does not restart the pop.
    if (std::exchange(shown_, icon) == icon) return;
    PetEmoji->setActive(icon.has_value());
    if (!icon) return;
    icon_->picture = listIcon[int(*icon)];
    popIn(*icon_->parent());
}

void PetSigns::showGift(int seedKind, int amount) {
    // `at` throws for a kind outside 0 to 5, the places in ListPresent.
    giftPicture_->picture = ListPresent.at(seedKind);
    giftAmount_->setText("x{}", amount);
    GiftIcon->hide();
    popIn(*GiftIcon);
    // The last gift left the picture at the end of its climb, so the next one has to start from 0
    // again.
    GiftIcon->node().localPosition.y = 0;
    GiftIcon->run(moveTo(GiftIcon->node(), {0, 40, 0}, {1.5f, Ease::Out}));
}

}  // namespace rz::castle
