#include "minigames/farm/ItemProgressStatus.h"

#include "engine/core/Time.h"
#include "widgets/Sway.h"

namespace rz::farm {

ItemProgressStatus::ItemProgressStatus(Land land) : land_(land) {
    sign_ = addPlate(*this, at(Anchor::Bottom, {0, -2}, {124, 24}), pillPlate());
    textInfo_ = addLabel(*sign_, fill({4, 0}), "", TextStyle{16}.onOneLine());

    Widget& dial = addPlate(*this, at(Anchor::BottomRight, {0, 22}, {40, 40}), {.color = palette::cream, .corner = 20});
    fill_ = addPicture(dial, fill(), "castle/farm/ring");
    grown_ = dial.add<PictureBox>("grown", fill({6, 6}), "castle/farm/dial");

    icon_ = sway(addPicture(*this, at(Anchor::TopRight, {2, -6}, {46, 50}), "castle/farm/bubble"), {.bob = 3});
    addPicture(*icon_, centered({0, 4}, {30, 30}), land == Land::Plot ? "prop/droplet" : "castle/farm/tools/Grass");
    hide();
}

void ItemProgressStatus::display(const Growth& growth) {
    show();
    canFarm_ = growth.CanFarm;
    icon_->show(!growth.tended && !canFarm_);
    sign_->style.color = canFarm_ ? palette::gold : pillPlate().color;
    textInfo_->style = (canFarm_ ? inkText(21) : TextStyle{16}).onOneLine();
    if (canFarm_) {
        fill_->sweep = grown_->sweep = 1;
        return textInfo_->setText("HARVEST");
    }
    const DateTime now = wallClock().now();
    const int left = growth.secondsLeft(now);
    if (land_ == Land::Plot)
        textInfo_->setText("{} Menit {} Detik", left / 60 % 60, left % 60);
    else
        textInfo_->setText("{} menit {} detik", left / 60 % 60, left % 60);
    fill_->sweep = std::abs(float(left) / float(growth.nominalSeconds()) - 1);
    grown_->sweep = growth.grownShare(now);
}

void ItemProgressStatus::fixedUpdate() {
    constexpr float degreesAStep = -2;
    Quat& rotation = fill_->node().localRotation;
    if (!canFarm_) rotation = glm::normalize(rotation * turnAbout(axis::forward, degreesAStep));
}

}  // namespace rz::farm
