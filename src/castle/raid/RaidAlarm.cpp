/*
 * Warns of a raid with a banner and two pointers. It is built hidden, and raise hands it the
 * sorcerer and the place before showing it. From then on update compares his position with the
 * screen each frame and chooses both the pointer and the text, so the warning changes as he or the
 * camera moves.
 */
#include "castle/raid/RaidAlarm.h"

#include "castle/cast/Cast.h"
#include "engine/audio/Audio.h"
#include "engine/render/Camera.h"
#include "widgets/Basics.h"
#include "widgets/Celebration.h"
#include "widgets/Sway.h"

namespace rz::castle {
namespace {

/// The sorcerer's face, and a hand that points at the arrow on that side: for a child who cannot read the banner.
Widget& addPointer(Widget& alarm, Anchor side, float outward, PictureRef hand) {
    // `outward` is -1 on the left and 1 on the right, and mirrors the offsets so that the hand
    // lies nearer the edge than the face.
    Widget& pointer = alarm.addGroup("Pointer", at(side, {-outward * 112, 30}, {190, 110}));
    Plate& medal = addPlate(pointer, centered({-outward * 40, 0}, {110, 110}),
                            {.color = palette::red, .corner = 55, .border = white, .borderWidth = 6, .shadow = true});
    addPicture(medal, fill({8, 8}), Character::sorcerer().avatar());
    addPicture(pointer, centered({outward * 52, 0}, {84, 84}), std::move(hand));
    return sway(pointer, {.drift = 10, .period = 0.5f});
}

}  // namespace

// The label is placed inside the banner, so `banner_` has to stay declared before `text_`.
RaidAlarm::RaidAlarm()
    : banner_(addPlate(*this, at(Anchor::Top, {0, -132}, {600, 64}), buttonPlate(palette::red))),
      text_(addLabel(*banner_, fill({56, 8}, {38, 4}), "", outlinedText(30).onOneLine())),
      left_(addPointer(*this, Anchor::Left, -1, "prop/backhand-index-pointing-left")),
      right_(addPointer(*this, Anchor::Right, 1, "prop/backhand-index-pointing-right")) {
    sway(addPicture(*banner_, at(Anchor::Left, {-4, 10}, {96, 96}), Character::sorcerer().avatar()),
         {.rock = 8, .period = 0.8f});
    sway(*banner_, {.pulse = 0.02f, .period = 0.7f});
    hide();
}

void RaidAlarm::raise(Node& sorcerer, const std::string& place) {
    // Must be set before the first update, which reads the sorcerer without a check.
    sorcerer_ = sorcerer;
    place_ = place;
    playSound("sound/warning");
    show();
    popIn(*banner_);
    // Sets the text and pointers at once, so that the banner does not appear with those of an
    // earlier raid.
    update();
}

void RaidAlarm::update() {
    const float x = Camera::main()->toScreen(sorcerer_->position()).x;
    // On a screen 1280 wide, an x of 1400 shows the right pointer and names the place. At 600
    // neither pointer shows, and the text asks for taps instead.
    left_->show(x < 0);
    right_->show(x > screen().size().x);
    if (left_->shown() || right_->shown())
        text_->setText("Awas, Penyihir datang ke {}!", place_);
    else
        text_->setText("Awas, Penyihir! Ketuk dia berkali-kali!");
}

}  // namespace rz::castle
