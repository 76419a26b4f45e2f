/*
 * Lays out the cards of a daily reward and lets today's be claimed once. The distance of a day
 * from today decides how its card looks and whether it can be touched. Today's card and the button
 * below both lead to claim(), where the button's lock doubles as the mark that the claim is made.
 */
#include "shell/boards/LadderPopup.h"

#include "engine/audio/Audio.h"
#include "shell/clock/DailyLadder.h"
#include "widgets/Basics.h"
#include "widgets/Celebration.h"
#include "widgets/Sway.h"

namespace rz {

LadderPopup::LadderPopup(const std::vector<int>& rewardValue, int today, std::string_view dayWord)
    : Popup("Hadiah Harian", {1120, 500}) {
    addLabel(panel(), band(Anchor::Top, -56, 44, 40), "Datang setiap hari, hadiahnya makin besar!", inkText(30));
    // The list needs a value for each of the seven days, as at() throws on a shorter one. `today`
    // must be 0 to 6, or no card becomes today_, which claim() uses.
    for (int day = 0; day < DailyLadder::days; ++day)
        addDay(day, day - today, fmt::format("{} {}", dayWord, day + 1), rewardValue.at(day));
    claim_ =
        addButton(panel(), at(Anchor::Bottom, {0, 34}, {300, 92}), {"Ambil", "prop/wrapped-gift"}, [this] { claim(); });
    addCloseButton();
}

void LadderPopup::addDay(int day, int daysAhead, std::string caption, int points) {
    const bool past = daysAhead < 0, isToday = daysAhead == 0;
    // Index 3 is the middle card: the first lies at -450, the seventh at 450.
    Button& card = panel().add<Button>(fmt::format("day{}", day + 1), centered({float(day - 3) * 150, 8}, {136, 216}));
    card.touchable = card.focusable = isToday;
    addPlate(card, fill(), cardPlate(past ? palette::green : isToday ? theme().frame : theme().secondary));
    addLabel(card, band(Anchor::Top, -14, 36), std::move(caption), outlinedText(27));
    if (isToday) addRays(card, centered({0, 6}, {190, 190}));
    const char* cover = day == DailyLadder::days - 1 ? "prop/trophy" : "prop/wrapped-gift";
    card.icon = addPicture(card, centered({0, 6}, Vec2(past ? 64 : 88)),
                           past      ? "ui/icon/check"
                           : isToday ? "prop/glowing-star"
                                     : cover);
    addLabel(card, band(Anchor::Bottom, 18, 44), std::to_string(points), outlinedText(34));
    if (!isToday) return;
    card.onClick = [this] { claim(); };
    today_ = sway(card, {.bob = 5, .pulse = 0.03f, .period = 1.2f});
}

void LadderPopup::claim() {
    constexpr float secondsUntilClosed = 1;
    // The popup stays open for a second after a claim, so further taps can still arrive here.
    if (claim_->locked()) return;
    claim_->setLocked(true);
    playSound("sound/coins");
    sparkle(*today_);
    today_->icon->picture = "ui/icon/check";
    onClaim();
    after(secondsUntilClosed, [this] { hide(); });
}

}  // namespace rz
