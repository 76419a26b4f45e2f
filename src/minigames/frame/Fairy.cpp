/*
 * Shows the fairy's button with its count, and moves her figure and a cloud of stardust along a
 * path. play() and flyAlong() choose height, size, dust and duration, and both use fly(), which
 * asks wayAt() for the path. All flights share one figure and one cloud, so both stop the flight
 * held in flight_ first. Only play() stores its flight there; the one from flyAlong() belongs to
 * whoever awaits it.
 */
#include "minigames/frame/Fairy.h"

#include "castle/cast/Cast.h"
#include "engine/animation/Tween.h"
#include "engine/audio/Audio.h"
#include "widgets/Basics.h"
#include "widgets/Sway.h"

namespace rz::minigames {

using castle::Character;

FairyButton::FairyButton(std::function<void()> onClick) : Button(std::move(onClick)) {
    PlateStyle look = buttonPlate(palette::pink);
    look.corner = usualSize.x;
    face_ = addPlate(*this, fill(), look);
    sway(addPicture(*face_, fill({8, 8}, {0, 6}), Character::fairy().avatar()), {.bob = 2, .rock = 5});
    usedUp_ = addPicture(*this, at(Anchor::TopRight, {4, 4}, {48, 48}), "prop/zzz");
    count_ = addLabel(addPlate(*this, at(Anchor::BottomRight, {12, -4}, {66, 42}), cardPlate(palette::cream)),
                      fill({4, 2}, {0, 2}), "", inkText(28).onOneLine());
}

// Zero and below look the same: a grey face with the "zzz" badge.
void FairyButton::setCount(int count) {
    count_->setText("x{}", count);
    face_->grey = count <= 0;
    usedUp_->show(count <= 0);
}

namespace {

// The size at which her figure is built. fly() scales from it, so a band 130 high gives a scale of
// 0.5.
constexpr float usualFigure = 260;

ParticleStyle stardust(bool falling) {
    ParticleStyle dust{.picture = "fx/star",
                       .colors = {palette::gold, white, palette::pink, palette::sky},
                       .rate = 70,
                       .lifetime = {0.7f, 1.3f},
                       .size = {16, 42},
                       .growth = 0.2f,
                       .speed = {30, 190},
                       .gravity = {0, -320, 0},
                       .spin = 200};
    if (falling) return dust;
    // Near where she passed, a band's half height at the most.
    dust.lifetime = {0.4f, 0.8f};
    dust.size = {12, 30};
    // The fastest and longest-lived speck gets about 60 * 0.8 = 48 units away.
    dust.speed = {10, 60};
    dust.gravity = {};
    return dust;
}

}  // namespace

FairyVisit::FairyVisit() {
    dust_ = add<ParticleView>("stardust", centered({}, {}), stardust(true));
    dust_->emitting = false;
    fairy_ = addGroup("Fairy", centered({}, Vec2(usualFigure)));
    addPicture(*fairy_, fill({-60, -60}), "fx/glow", rgb(0xfff3b0));
    // Her portrait has a shadow at its foot, which is cut off in the air.
    Widget& frame = fairy_->addGroup("frame");
    frame.clips = true;
    addPicture(frame, at(Anchor::Top, {}, {320, 320}), Character::fairy().portrait(Character::Mood::Happy));
    fairy_->hide();
}

void FairyVisit::play() {
    playSound("sound/fairy");
    flight_.stop();
    flight_ = run(fly(height, usualFigure, true, duration));
}

// Not a coroutine itself, so the sound and the stop happen at the call, and only the flight is
// left to await.
Routine FairyVisit::flyAlong(Rect band, float seconds) {
    // The band comes in screen pixels, but positions are in this widget's units. If 1000 units
    // cover 500 pixels, the factor is 2, and a band centred 40 pixels above the middle puts her 80
    // units up.
    const float unitsPerPixel = size().y / screenRect().size().y;
    playSound("sound/fairy");
    flight_.stop();
    return fly((band.center().y - screenRect().center().y) * unitsPerPixel, band.size().y * unitsPerPixel, false,
               seconds);
}

// With either counter missing she crosses level, starting and ending a whole figure beyond the
// screen's sides. With both, the path fits the gap between their inner edges: a gap from -200 to
// 300 and a figure of 260 give a middle of 50 and a reach of 120.
FairyVisit::Way FairyVisit::wayAt(float above, float figure) const {
    if (!leftOfHer || !rightOfHer) return {0, size().x / 2 + figure, 0};
    const float unitsPerPixel = size().y / screenRect().size().y, middle = screenRect().center().x;
    const float from = (leftOfHer->screenRect().max.x - middle) * unitsPerPixel,
                to = (rightOfHer->screenRect().min.x - middle) * unitsPerPixel;
    // In a gap narrower than she is, the reach is 0 and she moves straight down and up. The rise
    // puts her ends one figure above the top edge, whatever her height in the middle.
    return {(from + to) / 2, std::max(0.f, (to - from - figure) / 2), size().y / 2 - above + figure};
}

Routine FairyVisit::fly(float above, float figure, bool dustFalls, float seconds) {
    const float scale = figure / usualFigure;
    fairy_->node().localScale = Vec3(scale, scale, 1);
    // Set for each flight, since the one before may have used the other kind of dust.
    dust_->cloud.style = stardust(dustFalls);
    // Falling dust leaves from behind her feet; dust that stays stays about her.
    const Vec3 dustFrom = dustFalls ? Vec3(-50, -50, 0) : Vec3(-figure / 4, 0, 0);
    fairy_->show();
    dust_->emitting = true;
    const Way way = wayAt(above, figure);
    co_await tween({seconds, Ease::Linear}, [&](float t) {
        // She rushes in, lingers in the middle and rushes out.
        const float along = 2 * t - 1, outward = along * along * along * along;
        // Along runs from -1 to 1, and both curves reach their full value at the ends. A quarter
        // of the way through it is -0.5: she is already within about 0.26 of her reach from the
        // middle, with only a sixteenth of the rise left. The sine adds two gentle waves.
        const Vec3 place{way.middle + way.reach * (0.65f * along * along * along + 0.35f * along),
                         above + way.rise * outward + 30 * scale * std::sin(t * 4 * pi), 0};
        fairy_->node().localPosition = place;
        dust_->node().localPosition = place + dustFrom;
    });
    dust_->emitting = false;
    fairy_->hide();
    // Dust that stays about her leaves with her, as the pop-up she flew through does.
    if (!dustFalls) dust_->cloud.clear();
}

}  // namespace rz::minigames
