/*
 * Shows a random two-answer question over the race, scores the reply and lets the race go on.
 * PertanyaanFunc fills the widgets, opens the interruption and drops the panel in; a second later
 * PauseInvoke holds the race and dims the view. An answer starts jawabannyaadalah, which reveals
 * the result, pays the points, lifts the panel away and closes the interruption. The same widgets
 * serve every question, so each round has to leave them ready for the next.
 */
#include "racing_ui/display/Quiz.h"

#include "engine/animation/Tween.h"
#include "engine/audio/Audio.h"
#include "engine/content/Table.h"
#include "engine/core/Random.h"
#include "racing/race/PauseManager.h"
#include "racing/race/RaceDisplay.h"
#include "racing/store/SavedScripts.h"
#include "widgets/Basics.h"
#include "widgets/Celebration.h"
#include "widgets/Sway.h"

namespace rz::racing {
namespace {

constexpr int rightAnswerPoints = 30;
constexpr float secondsBeforeHold = 1;
constexpr Color restingColor = palette::blue, chosenColor = rgb(0xffeb04), rightColor = rgb(0x00ff00),
                wrongColor = rgb(0xff0000);
constexpr Vec3 aboveTheScreen{0, 520, 0};

}  // namespace

Quiz::Quiz() : listPertanyaan(loadTable<std::vector<Pertanyaan>>("racing/rules/quiz")) {
    modal = true;
    dimming_ = add<ColorBox>("dimming", fill(), palette::navy.withAlpha(0.55f));
    // It hangs from the top, since the race runs on under it for a second.
    popupPertanyaan = addPlate(*this, at(Anchor::Top, {0, -54}, {860, 380}), panelPlate());
    addRibbon(*popupPertanyaan, at(Anchor::Top, {0, 36}, {380, 76}), "Kuis Kilat!");
    picture_ =
        sway(addPicture(*popupPertanyaan, at(Anchor::TopLeft, {44, -56}, {140, 140}), {}), {.bob = 4, .rock = 4});
    pertanyaanTxt = addLabel(*popupPertanyaan, at(Anchor::TopRight, {-44, -56}, {610, 144}), "", inkText(40));
    // The index in this array is also the answer number that each button reports, and it is
    // compared with jawabanBenar: 0 for A, 1 for B.
    answers_ = {addAnswer(0), addAnswer(1)};
    hide();
}

Button& Quiz::addAnswer(int jawaban) {
    const Layout place = at(Anchor::Bottom, {jawaban == 0 ? -200 : 200, 36}, {376, 124});
    Button& answer = popupPertanyaan->add<Button>(jawaban == 0 ? "jawabanA" : "jawabanB", place,
                                                  [this, jawaban] { JawabanFunc(jawaban); });
    answer.plate = addPlate(answer, fill(), buttonPlate(restingColor));
    Plate& frame = addPlate(answer, at(Anchor::Left, {22, 4}, {92, 92}), {.corner = 46});
    answer.icon = addPicture(frame, fill({13, 13}), {});
    answer.label = addLabel(answer, fill({72, 14}, {50, 4}), "", outlinedText(36));
    return answer;
}

void Quiz::PertanyaanFunc() {
    // An empty table has nothing to pick from, and a quiz still on screen must keep its question,
    // because the running answer routine reads question() again after a wait.
    if (listPertanyaan.empty() || shown()) return;
    isJawab = false;
    randPertanyaan = rng().below(int(listPertanyaan.size()));
    pertanyaanTxt->setText(question().pertanyaan);
    picture_->picture = question().gambar;
    answers_[0]->label->setText(question().jawabanA);
    answers_[0]->icon->picture = question().gambarA;
    answers_[1]->label->setText(question().JawabanB);
    answers_[1]->icon->picture = question().gambarB;

    // The interruption is open from the first moment, although the race is held only after
    // secondsBeforeHold. RaceScreen checks for it and refuses the pause menu meanwhile.
    PauseManager::instance->open(Interruption::Quiz);
    show();
    run(dropIn());
    after(secondsBeforeHold, [this] { PauseInvoke(); });
}

void Quiz::PauseInvoke() {
    PauseManager::instance->hold(Interruption::Quiz);
    // From here the dimming takes touches, so the controls beneath it no longer get them.
    dimming_->touchable = true;
    run(tween({0.25f}, [this](float t) { dimming_->opacity = t; }));
}

Routine Quiz::dropIn() {
    playSound("sound/notice");
    // The dimming is clear and lets touches through while the panel drops, since the race can
    // still be driven until PauseInvoke.
    dimming_->opacity = 0;
    dimming_->touchable = false;
    popupPertanyaan->node().localPosition = aboveTheScreen;
    co_await moveTo(popupPertanyaan->node(), {}, {0.5f, Ease::OutBack});
}

void Quiz::JawabanFunc(int jawaban) {
    // The exchange returns the earlier value, so the first tap starts the routine and later taps
    // on either button do nothing until PertanyaanFunc resets the flag.
    if (!std::exchange(isJawab, true)) run(jawabannyaadalah(jawaban));
}

Routine Quiz::jawabannyaadalah(int jawab) {
    Button& chosen = *answers_[jawab];
    // The chosen button stays yellow for a second before its result shows, then green or red for
    // another second.
    chosen.plate->style.color = chosenColor;
    co_await seconds(1);

    const bool right = question().jawabanBenar == jawab;
    playSound(right ? "sound/right" : "sound/wrong");
    chosen.plate->style.color = right ? rightColor : wrongColor;
    if (right) sparkle(chosen);
    co_await seconds(1);

    if (right) store().jumlahPoint += rightAnswerPoints;
    // The score is shown again after a wrong answer too, with the points unchanged; a right one
    // adds 30 first.
    raceDisplay().UpdateScore();
    // The button is used again for the next question, so its colour has to be put back.
    chosen.plate->style.color = restingColor;
    run(tween({0.4f}, [this](float t) { dimming_->opacity = 1 - t; }));
    // The pedals answer again from here, so that a thumb can be ready when the race goes on.
    dimming_->touchable = false;
    co_await moveTo(popupPertanyaan->node(), aboveTheScreen, {0.5f, Ease::InBack});

    // The interruption ends only once the panel is off the screen. Hiding comes last, and until
    // then PertanyaanFunc turns new questions away.
    PauseManager::instance->close(Interruption::Quiz);
    hide();
}

}  // namespace rz::racing
