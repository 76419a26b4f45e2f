/*
 * Puts one question at a time to the parent and rewards a right answer. ShowParentQuestion fills
 * the pop-up and starts the countdown, whose handle also tells whether an answer is still
 * accepted. A tap on an answer, the close button or the end of the clock stops it, and each path
 * then runs close, which frees the hall after a pause. OpenUI stays set from the question until
 * then.
 */
#include "castle/hall/PrincessParentQuiz.h"

#include "castle/hall/PrincessMainMenuManager.h"
#include "castle/pets/PetBehaviourScript.h"
#include "castle/store/PrincessSaveManager.h"
#include "engine/audio/Audio.h"
#include "engine/content/Table.h"
#include "engine/core/Random.h"
#include "widgets/Basics.h"
#include "widgets/Celebration.h"
#include "widgets/Sway.h"

namespace rz::castle {
namespace {

// noAnswer has to differ from every correctAnsweed in the table, since it is compared like a real
// answer and must count as wrong.
constexpr int answerSeconds = 15, hurryFrom = 5, noAnswer = 99;
constexpr float closingSeconds = 1.5f;
constexpr Color WarnaNetral = white, WarnaPink = rgb(0xd6317a), WarnaBenar = palette::green, WarnaSalah = palette::red;

}  // namespace

PrincessParentQuiz::PrincessParentQuiz(PopupQueue& popups)
    : listParentQuestion(loadTable<std::vector<ParentQuestionClass>>("castle/hall/quiz")),
      PopUpParentQuestion(addPopup(popups, "PopUpParentQuestion", "Kuis Ayah & Bunda", {940, 520})) {
    Plate& panel = PopUpParentQuestion->panel();
    asker_ = sway(addPicture(panel, at(Anchor::TopLeft, {22, -56}, {210, 210}), {}), {.bob = 4, .rock = 3});
    Plate& well = addPlate(panel, at(Anchor::TopRight, {-40, -70}, {660, 190}), wellPlate());
    question_ = addLabel(well, fill({28, 14}), "", inkText(34));
    uiTimer = addPill(panel, at(Anchor::TopLeft, {-16, 24}, {150, 72}), "prop/alarm-clock", "");
    // Half of it stands over the dimmed hall: a rim and a solid fill keep it on the pop-up, not on the dimmed hall.
    if (auto* pill = dynamic_cast<Plate*>(uiTimer->parent()))
        pill->style = {.color = theme().ink, .corner = 100, .border = white, .borderWidth = 5, .shadow = true};
    // A parent who would rather not answer need not wait for the clock; this gives nothing, as the clock would.
    PopUpParentQuestion->addCloseButton([this] { ParentQuestionAnswered(noAnswer); });

    Grid& row = addGrid(panel, at(Anchor::Bottom, {0, 48}, {}), 2, {418, 176}, {24, 0});
    for (const int answer : {0, 1}) {
        auto& button = row.add<Button>(answer == 0 ? "JawabanA" : "JawabanB", centered({}, row.cell));
        // The tag is captured by reference; it sits on the button's own node and so lives as long
        // as the button.
        button.onClick = [this, &tag = button.node().add<PetVariableScript>(answer)] { ParentAnswer(tag.petID); };
        // No click sound, because ParentAnswer plays one for right or wrong.
        button.sound.clear();
        button.plate = addPlate(button, fill(), {.corner = 30, .lip = 8, .border = theme().frame, .shadow = true});
        button.label = addLabel(button, fill({26, 20}, {0, 4}), "", inkText(30));
        // Pushed in the order 0, 1, so that an answer's number is also its index here.
        listAnswered.push_back({button, addPicture(button, at(Anchor::TopRight, {16, 26}, {76, 76}), {})});
    }
}

void PrincessParentQuiz::ShowParentQuestion(PetBehaviourScript& pet) {
    SelecterPet = pet;
    hallController().OpenUI = true;
    const ParentQuestionClass& asked = rng().pick(listParentQuestion);
    CorrectAnswer = asked.correctAnsweed;
    question_->setText(asked.ParentQuestion);
    asker_->picture =
        Character::pet(pet.petID, store().PSD->ListDetailPet[pet.petID].PetState).portrait(Character::Mood::Wave);
    // Undoes the colours, border and mark that ParentAnswer left on the buttons in the quiz
    // before.
    for (std::size_t i = 0; i < listAnswered.size(); ++i) {
        const auto& [button, result] = listAnswered[i];
        button->plate->style.color = WarnaNetral;
        button->plate->style.borderWidth = 5;
        button->label->style.color = WarnaPink;
        button->label->setText(asked.ListAswered.at(i));
        result->hide();
    }
    PopUpParentQuestion->show();
    countdown_ = run(countDown());
}

Routine PrincessParentQuiz::countDown() {
    // Shows 15 down to 1, a second each; the last five are orange and tick.
    for (int left = answerSeconds; left > 0; --left) {
        uiTimer->setText("{}", left);
        uiTimer->style.color = left <= hurryFrom ? palette::orange : white;
        if (left <= hurryFrom) playSound("sound/tick");
        co_await seconds(1);
    }
    playSound("sound/time-up");
    ParentQuestionAnswered(noAnswer);
}

void PrincessParentQuiz::ParentQuestionAnswered(int answer) {
    // Once a quiz has been answered or closed, a late tap falls through here, so no second close
    // runs and no second present is given.
    if (!countdown_.running()) return;
    log::debug("telah jawab");
    const bool right = answer == CorrectAnswer;
    log::debug("{}", right ? "Jawaban Benar" : "Jawaban Salah");
    PopUpParentQuestion->hide();
    run(close(right));
    // Stopped last, because when time runs out this method is called from within countDown itself.
    countdown_.stop();
}

void PrincessParentQuiz::ParentAnswer(int answer) {
    if (!countdown_.running()) return;
    // Stopped before the result is shown, so the clock can't run out during the closing pause.
    countdown_.stop();
    const bool right = answer == CorrectAnswer;
    log::debug("{}", right ? "benar" : "salah");
    const auto& [button, result] = listAnswered.at(answer);
    button->plate->style.color = right ? WarnaBenar : WarnaSalah;
    button->plate->style.borderWidth = 0;
    button->label->style.color = white;
    result->picture = right ? "prop/check-mark-button" : "prop/cross-mark";
    popIn(*result);
    playSound(right ? "sound/right" : "sound/wrong");
    if (right) sparkle(*button);
    run(close(right));
}

void PrincessParentQuiz::Presentt() {
    // Each batch draws its seed anew, so one kind can come up twice. The total lies between 4 (two
    // batches of 2) and 12 (three of 4).
    for (int batches = rng().between(2, 3); batches > 0; --batches) {
        GardenSeedInfo& seed = store().PSD->listGardenSeed.at(rng().between(0, 4));
        seed.SeedAmount += rng().between(2, 4);
        log::debug("{}", seed.SeedName);
    }
}

Routine PrincessParentQuiz::close(bool rightAnswer) {
    // After ParentAnswer the pop-up is still open, and this pause lets the parent see the result;
    // after ParentQuestionAnswered it is already hidden.
    co_await seconds(closingSeconds);
    hallController().OpenUI = false;
    PopUpParentQuestion->hide();
    if (!rightAnswer) co_return;
    // The parent has earned it, whatever became of the pet that asked in the meantime.
    if (SelecterPet && SelecterPet->alive)
        SelecterPet->GiftPresent(true);
    else
        PetBehaviourScript::packPresent(true);
}

}  // namespace rz::castle
