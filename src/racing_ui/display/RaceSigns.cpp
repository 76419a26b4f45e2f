/*
 * Builds the signs that come up over the road: start lights with a countdown, boost streaks, and
 * the wrong-way, damage and finish notices. The countdown keeps its own count of announcements, so
 * the order of calls alone decides how many lamps are lit. The streaks carry nothing over between
 * frames and are worked out afresh from the game time. The add functions build a group under the
 * given parent and return it, so that the caller can show and hide it.
 */
#include "racing_ui/display/RaceSigns.h"

#include "engine/core/Time.h"
#include "racing_ui/controls/MobileButtons.h"
#include "widgets/Basics.h"
#include "widgets/Celebration.h"
#include "widgets/Sway.h"

namespace rz::racing {

CountdownSign::CountdownSign() {
    PictureBox& gantry = addPicture(*this, at(Anchor::Top, {0, -84}, {330, 124}), "racing/display/start-lights");
    for (const float x : {-100.f, 0.f, 100.f})
        lamps_.emplace_back(addPicture(gantry, centered({x, 0}, {84, 84}), "racing/display/lamp", palette::navy));
    txt_Countdown = addLabel(*this, centered({0, 50}, {760, 190}), "", outlinedText(150).colored(palette::gold));
    tiltHint_ = sway(addPicture(*this, centered({0, -100}, {150, 110}), "racing/display/tilt"), {.rock = 18});
    hide();
}

// With three lamps, the first three texts light one, two and three lamps in red. The fourth raises
// the count to 4, above the number of lamps, which turns them all green and the text white. An
// empty text returns before the count moves and so uses up no lamp.
void CountdownSign::announce(const std::string& text) {
    show(!text.empty());
    if (text.empty()) return;
    const bool go = ++announced_ > lamps_.size();
    for (std::size_t i = 0; i < std::min(announced_, lamps_.size()); ++i)
        lamps_[i]->tint = go ? palette::green : palette::red;
    txt_Countdown->setText(text);
    txt_Countdown->style.color = go ? white : palette::gold;
    popIn(*txt_Countdown);
    tiltHint_->show(steeringControl() == SteeringControl::Tilt);
}

void BoostStreaks::draw(const Brush& brush) {
    constexpr int count = 22;
    constexpr float goldenAngle = 137.5f, passesPerSecond = 3.2f;
    for (int i = 0; i < count; ++i) {
        // The whole part counts the streak's finished passes and the fraction tells how far the
        // present one has come. The shift of 0.37 per streak keeps them from setting off together.
        const auto passes = float(gameTime().now()) * passesPerSecond + float(i) * 0.37f;
        const float progress = glm::fract(passes);
        // The whole part changes only when a pass ends, so a streak holds its direction while it
        // travels and turns by 0.3 * 137.5 = 41.25 degrees for the next pass.
        const Quat heading = turnAbout(axis::forward, (float(i) + std::floor(passes) * 0.3f) * goldenAngle);
        const Vec3 place = heading * axis::right * Vec3(size() * glm::mix(0.3f, 0.62f, progress), 0);
        // Scaling by the width and the height bends the heading on a screen that is not square, so
        // the angle is taken from the finished place. On 1600 by 900, a heading of 45 degrees
        // points along about 29.
        const Quat outward = turnAbout(axis::forward, glm::degrees(std::atan2(place.y, place.x)));
        brush.painter.picture(streak_.get(), brush.toClip * compose(place, outward, Vec3(1)),
                              Rect::around({}, {120 + 160 * progress, 9}), brush.paint(white.faded(progress)));
    }
}

Color medalColor(int place) {
    constexpr std::array metals{palette::gold, rgb(0xdfe7f5), rgb(0xf0a060), palette::sky};
    // The clamp keeps the index inside the array: place 0 gives gold like place 1, and place 7
    // becomes 4, which gives the last colour.
    return metals[std::clamp(place, 1, int(metals.size())) - 1];
}

Widget& addWrongWaySign(Widget& parent) {
    Widget& sign = parent.addGroup("wrongWay", centered({0, 90}, {460, 220}));
    sway(addPicture(sign, at(Anchor::Top, {}, {150, 150}), "racing/display/turn-back"),
         {.pulse = 0.08f, .period = 0.7f});
    addLabel(sign, band(Anchor::Bottom, 0, 70), "SALAH ARAH!", outlinedText(56));
    sign.hide();
    return sign;
}

Widget& addDamageNotice(Widget& parent, float y) {
    Widget& notice = parent.addGroup("notifPitstop", at(Anchor::Top, {0, y}, {430, 52}));
    addPlate(notice, fill(), {.color = palette::red, .corner = 26});
    sway(addPicture(notice, at(Anchor::Left, {-14, 0}, {64, 64}), "prop/wrench"), {.rock = 16, .period = 0.9f});
    addLabel(notice, fill({34, 6}, {20, 0}), "Aduh! Periksa mobil di PIT STOP", TextStyle{24}.onOneLine());
    notice.hide();
    return notice;
}

Widget& addFinishBanner(Widget& parent) {
    Widget& finish = parent.addGroup("finishUI");
    addConfetti(finish);
    PictureBox& banner = addPicture(finish, centered({0, 130}, {820, 280}), "racing/display/finish");
    // The label is a child of the swaying banner, so the word moves along with the picture.
    addLabel(sway(banner, {.bob = 6, .rock = 1.5f}), centered({0, -30}, {400, 120}), "FINISH!", outlinedText(92));
    finish.hide();
    return finish;
}

}  // namespace rz::racing
