/*
 * Runs a washing game in which tools drawn at random clean parts of the player's mirrored face,
 * with a countdown for each turn. The start button launches the countdown and the turn as two
 * routines side by side, and update() turns finger movement into strokes. A clean part or the end
 * of the countdown leads to finish(), which offers another turn or passes on to conclude() for the
 * score. stageLevel holds a turn together: the tool, its stand, its card and the dirt are looked
 * up by that one number.
 */
#include "racing_ui/wash/WIpeFace.h"

#include "engine/audio/Audio.h"
#include "engine/content/Table.h"
#include "engine/core/Random.h"
#include "engine/routine/Wait.h"
#include "engine/storage/Prefs.h"
#include "racing/flow/SceneNames.h"
#include "racing/garage/Era.h"
#include "racing/store/SavedScripts.h"
#include "racing_ui/UIScript.h"
#include "racing_ui/photo/ChampionSelfie.h"
#include "shell/scenes/ChangeScene.h"
#include "widgets/Basics.h"
#include "widgets/Celebration.h"
#include "widgets/Sway.h"

namespace rz::racing {
namespace {

constexpr int turns = 2, turnSeconds = 30, hurrySeconds = 5, lastTrack = 14;
// At this step it takes about a hundred strokes to fill the gauge.
constexpr float washedPerStroke = 0.01f;
constexpr float toolDelay = 1, sprayDelay = 1, finishDelay = 0.3f, cardSeconds = 2, cardLeavingSeconds = 1;

/// By turns completed.
constexpr WashReward rewards[turns + 1]{{0, 0, 0}, {2, 50, 10}, {3, 70, 20}};

}  // namespace

WIpeFace::WIpeFace() : tools_(loadTable<std::vector<WashTool>>("racing/wash/tools")) {
    startBtn->onClick = [this] { StartWash(); };
    washTittle->setText("Wah, kotor sehabis balapan!\nAyo bersihkan!");
    timerUI = addPill(*this, at(Anchor::TopRight, {-18, -30}, {150, 70}), "prop/stopwatch", "");
    timerUI->parent()->hide();
    addGuides();
    addTools();
    finishUIAfterRace = add<WashResult>("finishUIAfterRace", fill(), [this] { PopupChampionSelfie(); });
    addSelfieOffer();
}

void WIpeFace::addGuides() {
    // Smell is left out because tangan has three places and Smell would be index 3; beginTurn()
    // makes the same exception.
    for (const Target target : {Face, Hair, Teeth}) {
        const bool brushes = target == Teeth;
        tangan[target] = sway(addPicture(*objekYangDicuci[target], centered({0, brushes ? -84 : -40}, {130, 130}),
                                         brushes ? "prop/backhand-index-pointing-up" : "prop/raised-back-of-hand"),
                              {.drift = brushes ? 50.f : 100.f, .rock = 8, .period = 0.6f});
        tangan[target]->hide();
    }
    // Just under the instruction, clear of the hair, whose dirt may not have been washed yet.
    guidebukamulut = sway(addPlate(*this, centered({0, 342}, {380, 76}), cardPlate(theme().paper)), {.pulse = 0.04f});
    addPicture(*guidebukamulut, at(Anchor::Left, {16, 2}, {56, 56}), "prop/face-with-open-mouth");
    addLabel(*guidebukamulut, fill({46, 6}, {30, 2}), "Buka mulutmu, aaa!", inkText(30));
    guidebukamulut->hide();

    finishAfterRace = addGroup("finishAfterRace", centered({0, 30}, {600, 800}));
    addTwinkle(*finishAfterRace, fill({90, 150})).cloud.style.rate *= 4;
    finishWord_ = sway(addLabel(*finishAfterRace, band(Anchor::Top, 24, 100), "", {76, palette::gold, palette::navy}),
                       {.rock = 3, .pulse = 0.05f, .period = 0.9f});
    finishAfterRace->hide();
}

void WIpeFace::addTools() {
    toolInHand_ = addPicture(*particleBubble, centered({20, -20}, {190, 190}), {});
    // Stands and cards are added in the order of the table, so its rows must follow the order of
    // Target.
    for (const WashTool& tool : tools_) {
        peralatanMandi.emplace_back(add<ToolStand>("peralatanMandi", centered({0, -524}, {220, 220}), tool));
        infoProduk.emplace_back(add<ProductCard>("infoProduk", centered({0, -490}, {660, 220}), tool));
    }
    // This needs a row at index 3, the value of Smell.
    peralatanMandi[Smell]->button->onClick = [this] { Spray(); };
}

void WIpeFace::addSelfieOffer() {
    popupChampionSelfie = addNotice(*this, "popupChampionSelfie", "Selfie Juara", "prop/trophy",
                                    "Kamu juaranya! Ayo berfoto dulu sebelum balapan berikutnya.");
    popupChampionSelfie->panel().layout.size.x = 640;  // so that its cross fits an upright screen
    popupChampionSelfie->addChoice({"Lewati", "ui/icon/next", palette::blue},
                                   [] { UIScript::instance->leaveFor(std::string(nextTrackKey)); });
    popupChampionSelfie->addChoice({"Ayo Foto", "prop/camera"},
                                   [] { UIScript::instance->leaveFor(championSelfieScene); });
    // Closing the offer without an answer brings back the result card, whose buttons are then the
    // way on.
    popupChampionSelfie->addCloseButton([this] { finishUIAfterRace->show(); });
}

// The countdown starts together with the turn, so the second that beginTurn() waits before the
// tool appears already counts against the thirty.
void WIpeFace::StartWash() {
    run(turnTimer());
    run(beginTurn());
}

void WIpeFace::showTimer(int secondsLeft) {
    timerUI->parent()->show();
    timerUI->setText("{}", secondsLeft);
    timerUI->style.color = secondsLeft <= hurrySeconds ? palette::orange : white;
}

Routine WIpeFace::turnTimer() {
    showTimer(turnSeconds);
    // Thirty waits of one second take the display from 29 to 0, with a sound at 5, 4, 3, 2 and 1
    // and another at 0. completeTurn() stops this routine, so what follows the loop happens only
    // when time runs out.
    for (int left = turnSeconds - 1; left >= 0; --left) {
        co_await seconds(1);
        showTimer(left);
        if (left <= hurrySeconds) playSound(left > 0 ? "sound/hurry" : "sound/time-up");
    }
    timeOut = true;
    // finish() pauses at its first delay, which lets the result card open at once with its buttons
    // locked. conclude() fills it in about 3.3 seconds later, after waits of 0.3, 2 and 1.
    run(finish());
    finishUIAfterRace->show();
    if (!SavedScripts::isQualified) finishUIAfterRace->withholdNextTrack();
}

Routine WIpeFace::beginTurn() {
    // Any tool but the last turn's, drawn at once: a table of one tool would leave nothing else to draw.
    const int count = int(tools_.size());
    // A later turn steps ahead by 1 to count - 1 places and wraps round, which can never land on
    // the same tool. With four tools and the last at 1, the sums 2, 3 and 4 give 2, 3 and 0.
    stageLevel = stageLevel < 0 || count < 2 ? rng().below(count) : (stageLevel + 1 + rng().below(count - 1)) % count;
    log::info("stage{}", stageLevel);
    washSlider->value = totalWashed = 0;
    startBtn->hide();
    washTittle->setText("");
    particleBubble->layout.offset = {};
    particleBubble->show();
    co_await seconds(toolDelay);

    // From here on update() takes strokes; until then it returns at its first line.
    isStart = true;
    washTittle->setText(tools_[stageLevel].instruction);
    popIn(*washTittle);
    peralatanMandi[stageLevel]->masuk();
    if (stageLevel != Smell) tangan[stageLevel]->show();
    guidebukamulut->show(stageLevel == Teeth);
}

void WIpeFace::update() {
    if (!isStart) return;
    if (stageLevel == Teeth) watchMouth();
    const bool scrubbing = foamsOn(*objekYangDicuci[stageLevel]);
    toolInHand_->picture = scrubbing ? PictureRef(tools_[stageLevel].picture) : PictureRef();
    if (!scrubbing) return;
    // The exchange makes beginScrubbing() run once per turn, at the first touch on the dirt;
    // finish() resets the flag.
    if (!std::exchange(isWash, true)) beginScrubbing();
    if (strokes(tools_[stageLevel].sound.c_str())) stroke();
}

void WIpeFace::watchMouth() {
    // While the face is lost, the teeth and the hint stay as they were last seen, so they don't
    // flicker.
    if (!view->tracking()) return;
    guidebukamulut->show(!view->mouthOpen());
    // A hidden Grime never counts as under the finger, so teeth can be scrubbed only while the
    // mouth is open.
    objekYangDicuci[Teeth]->show(view->mouthOpen());
}

void WIpeFace::beginScrubbing() {
    washTittle->setText("");
    washSlider->parent()->show();
    // The cologne stays, since a tap on it is the quick way through its turn.
    if (stageLevel == Smell) return;
    tangan[stageLevel]->hide();
    peralatanMandi[stageLevel]->keluar();
}

void WIpeFace::stroke() {
    // The check comes before the addition, so a full gauge is seen for a moment and the next
    // stroke ends the turn. Spray() relies on this too, setting the total to 1 and then calling
    // here.
    if (totalWashed >= 1) return completeTurn();
    washSlider->value = totalWashed += washedPerStroke;
    Grime& grime = *objekYangDicuci[stageLevel];
    // The running total is taken off, not the step, so the fade speeds up: 0.01, 0.02 and 0.03
    // make 0.06 after three strokes.
    grime.dirt->opacity -= totalWashed;
    // The foam is at its thickest once two thirds are washed, as 1.5 times 0.67 passes 1.
    grime.lather->opacity = clamp01(1.5f * totalWashed);
}

void WIpeFace::Spray() {
    // Further taps during the delay do nothing. The flag is never reset, which is enough for two
    // turns that never share a tool.
    if (std::exchange(isSpray, true)) return;
    peralatanMandi[Smell]->spray();
    washTittle->setText("");
    // With the smell hidden, rubbing adds no more strokes, and the delayed stroke() is left to
    // complete the turn.
    objekYangDicuci[Smell]->hide();
    totalWashed = 1;
    after(sprayDelay, [this] { stroke(); });
}

void WIpeFace::completeTurn() {
    washSlider->value = totalWashed = 1;
    objekYangDicuci[stageLevel]->hide();
    // This ends the countdown of the turn. It must come before finish() is run, or that routine
    // would be stopped as well.
    stopRoutines();
    timerUI->parent()->hide();
    infoProduk[stageLevel]->masuk();
    peralatanMandi[stageLevel]->hide();
    // Leaving between the last turn and the result would lose the score.
    backBtn->show(++gamefinish < turns);
    // Two turns cannot reach all four kinds of dirt, yet they earn a clean face.
    if (gamefinish == turns)
        for (const Ref<Grime>& grime : objekYangDicuci) grime->hide();
    run(finish());
}

Routine WIpeFace::finish() {
    log::info("finish");
    playSound("sound/clean");
    sparkle(*view);
    // Clearing isStart before the first wait keeps update() from counting strokes while the card
    // is on show.
    isWash = isStart = false;
    toolInHand_->picture = {};
    guidebukamulut->hide();
    washTittle->setText("");
    co_await seconds(finishDelay);

    finishWord_->setText(timeOut ? "" : "Kinclong!");
    finishAfterRace->show();
    washSlider->parent()->hide();
    particleBubble->hide();
    co_await seconds(cardSeconds);
    // When time ran out the card never came in, and keluar() then does nothing.
    infoProduk[stageLevel]->keluar();
    co_await seconds(cardLeavingSeconds);
    infoProduk[stageLevel]->hide();
    if (gamefinish >= turns || timeOut) co_return conclude();

    log::info("gamefinish");
    finishAfterRace->hide();
    washTittle->setText("Satu lagi, yuk!");
    popIn(*startBtn);
    // The full time is shown while the player decides; it starts to run when StartWash() is called
    // again.
    showTimer(turnSeconds);
}

void WIpeFace::conclude() {
    const int currentStage = prefs().getInt("currentStage");
    // gamefinish lies between 0 and turns, so it always has a row. Running out of time in the
    // second turn gives row 1: 2 stars, 50 points and 10 experience.
    const WashReward reward = rewards[gamefinish];
    if (!SavedScripts::isQualified || currentStage >= lastTrack) finishUIAfterRace->withholdNextTrack();
    finishAfterRace->hide();
    finishUIAfterRace->present(reward);
    store().totalScore += reward.score;
    // The total grows in any case, but the score is posted for the track only if namaEra names a
    // known era.
    if (findEra(ChangeScene::namaEra)) UIScript::instance->PostScore(currentStage, reward.score);
    store().CheckExperience(float(reward.exp));
}

void buildWashScene(Node& scene) {
    addRacingScreen(scene, "music/selfie", Orientation::Portrait).add<WIpeFace>("WIpeFace", fill());
}

}  // namespace rz::racing
