#include "castle/raid/RaidAlarm.h"

#include "castle/cast/Cast.h"
#include "castle/flow/PrincessSceneManager.h"
#include "engine/audio/Audio.h"
#include "engine/render/Camera.h"
#include "widgets/Basics.h"
#include "widgets/Celebration.h"
#include "widgets/Sway.h"

namespace rz::castle {
namespace {

Widget& addPointer(Widget& alarm, Anchor side, float outward, PictureRef hand) {
    return sway(addPicture(alarm, at(side, {outward * 100, 0}, {80, 80}), std::move(hand)),
                {.drift = 10, .period = 0.35f});
}

}  // namespace

RaidAlarm::RaidAlarm()
    : Plate(buttonPlate(palette::red)),
      text_(addLabel(*this, fill({56, 8}, {38, 4}), "", outlinedText(30).onOneLine())),
      left_(addPointer(*this, Anchor::Left, -1, "prop/backhand-index-pointing-left")),
      right_(addPointer(*this, Anchor::Right, 1, "prop/backhand-index-pointing-right")) {
    sway(addPicture(*this, at(Anchor::Left, {-4, 10}, {96, 96}), Character::sorcerer().avatar()),
         {.rock = 8, .period = 0.8f});
    sway(*this, {.pulse = 0.02f, .period = 0.7f}).hide();
}

void RaidAlarm::raise(Node& sorcerer, const std::string& place) {
    sorcerer_ = sorcerer;
    place_ = place;
    playSound("sound/warning");
    popIn(*this);
    update();
}

void RaidAlarm::update() {
    const float x = Camera::main()->toScreen(sorcerer_->position()).x;
    const bool inHall = !PrincessSceneManager::instance->openPanel;
    left_->show(inHall && x < 0);
    right_->show(inHall && x > screen().size().x);
    if (inHall && !left_->shown() && !right_->shown())
        text_->setText("Awas, Penyihir! Ketuk dia berkali-kali!");
    else
        text_->setText("Awas, Penyihir datang ke {}!", place_);
}

}  // namespace rz::castle
