/*
 * Builds the card that closes the wash and fills it in when the score is known. The constructor
 * sets it up for a lost game, with no stars, empty figures and locked buttons, so it can be shown
 * early. present() then unlocks it, writes the figures and, if stars were earned, turns it into a
 * celebration.
 */
#include "racing_ui/wash/WashResult.h"

#include "engine/audio/Audio.h"
#include "racing/flow/SceneNames.h"
#include "racing_ui/StarRow.h"
#include "racing_ui/UIScript.h"
#include "widgets/Celebration.h"
#include "widgets/Sway.h"

namespace rz::racing {
namespace {

const Layout starPlace = at(Anchor::Top, {0, -66}, {390, 140});
const Layout mascotPlace = centered({0, 36}, {200, 240});

}  // namespace

WashResult::WashResult(std::function<void()> toSelfie) : Popup("Waktu Habis!", {620, 780}) {
    addStarRow(panel(), starPlace, 0);
    scoreValuAfterRace = addFigure("scoreValuAfterRace", -138, "prop/coin", "Score");
    expValueAfterRace = addFigure("expValueAfterRace", 138, "prop/high-voltage", "EXP");
    menuBtn = addChoice({"Menu", "ui/icon/home", palette::blue});
    menuBtn->onClick = [] { UIScript::instance->leaveFor(std::string(hubScene)); };
    menuBtn->answersBack = true;
    nextBtn = addChoice({"Lanjut", "ui/icon/next"}, std::move(toSelfie));
    // A tap before present() would leave the scene before the reward has been added to the store.
    menuBtn->setLocked(true);
    nextBtn->setLocked(true);
    mascot_ = sway(addPicture(panel(), mascotPlace, "racing/vrumbo/wave"), {.bob = 4, .period = 1});
}

Label& WashResult::addFigure(const char* name, float x, const char* icon, const char* caption) {
    Plate& well = addPlate(panel(), centered({x, -166}, {256, 120}), wellPlate());
    addPicture(well, at(Anchor::Left, {18, 0}, {72, 72}), icon);
    addLabel(well, at(Anchor::TopRight, {-16, -10}, {140, 36}), caption, inkText(26));
    return well.add<Label>(name, at(Anchor::BottomRight, {-16, 10}, {140, 66}), "", inkText(54).colored(palette::blue));
}

// Hiding lasts through present(), which unlocks this button but does not show it.
void WashResult::withholdNextTrack() const { nextBtn->hide(); }

void WashResult::present(WashReward reward) {
    constexpr float beat = 0.35f;
    show();
    menuBtn->setLocked(false);
    nextBtn->setLocked(false);
    scoreValuAfterRace->setText("{}", reward.score);
    expValueAfterRace->setText("{}", reward.exp);
    playSound(reward.stars > 0 ? "sound/win" : "sound/lose");
    // Without stars the card keeps the title about time running out and the waving mascot from the
    // constructor.
    if (reward.stars == 0) return;

    title->setText(reward.stars == 3 ? "Bersih dan Wangi!" : "Sudah Segar!");
    mascot_->picture = "racing/vrumbo/cheer";
    addConfetti(*this);
    float delay = 0;
    // This row goes in the same place as the row without stars from the constructor.
    for (const Ref<Widget>& star : addStarRow(panel(), starPlace, reward.stars)) {
        popIn(*star, delay += beat);
        // The first star comes after 0.35 seconds and the second after 0.7. The delay is captured
        // by value because the variable has moved on by the time the sound plays.
        after(delay, [delay] { playSound("sound/star", 1, 1 + delay / 4); });
    }
}

}  // namespace rz::racing
