#include "minigames/farm/ItemProgressStatus.h"

#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/render/Font.h"
#include "widgets/Sway.h"

namespace rz::farm {
namespace {

constexpr float timeSize = 20, readySize = 22, inset = 8;
constexpr Vec2 readySign{124, 30};

/// The sign's width that just holds `words` on one line, and no more.
float widthOf(const std::string& words) { return timeSize * font().width(decodeUtf8(words)) + 2 * inset + 1; }

}  // namespace

ItemProgressStatus::ItemProgressStatus(Land land) : land_(land) {
    sign_ = addPlate(*this, at(Anchor::Bottom, {0, -14}, readySign), pillPlate());
    textInfo_ = addLabel(*sign_, fill({inset, 2}), "", TextStyle{timeSize});

    Widget& dial = addPlate(*this, at(Anchor::BottomRight, {2, 44}, {40, 40}), {.color = palette::cream, .corner = 20});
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
    textInfo_->style = canFarm_ ? inkText(readySize).onOneLine() : TextStyle{timeSize};
    if (canFarm_) {
        sign_->layout.size = readySign;
        sign_->style.corner = pillPlate().corner;
        fill_->sweep = grown_->sweep = 1;
        return textInfo_->setText("HARVEST");
    }
    const DateTime now = wallClock().now();
    const int left = growth.secondsLeft(now);
    const bool plot = land_ == Land::Plot;
    const std::string minutes = fmt::format("{} {}", left / 60 % 60, plot ? "Menit" : "menit");
    const std::string seconds = fmt::format("{} {}", left % 60, plot ? "Detik" : "detik");
    textInfo_->setText("{} {}", minutes, seconds);
    // The whole time is too long for a slot's width at a size that a parent reads at a glance, so the sign is as
    // wide as the wider half, and the words break between the minutes and the seconds.
    sign_->layout.size = {std::max(widthOf(minutes), widthOf(seconds)), timeSize * (1 + Font::lineHeight) + 6};
    sign_->style.corner = 16;
    fill_->sweep = std::abs(float(left) / float(growth.nominalSeconds()) - 1);
    grown_->sweep = growth.grownShare(now);
}

void ItemProgressStatus::fixedUpdate() {
    constexpr float degreesAStep = -2;
    Quat& rotation = fill_->node().localRotation;
    if (!canFarm_) rotation = glm::normalize(rotation * turnAbout(axis::forward, degreesAStep));
}

}  // namespace rz::farm
