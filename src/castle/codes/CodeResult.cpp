/*
 * Builds one pop-up with three cards, for sending, success and failure, and switches between them.
 * The show methods fill in their labels or picture first and then go through present(), which
 * picks the card, the heading and the Oke button before opening. The success card has two faces of
 * its own, a picture or a score, and celebrate() chooses between them.
 */
#include "castle/codes/CodeResult.h"

#include "engine/audio/Audio.h"
#include "widgets/Basics.h"
#include "widgets/Celebration.h"
#include "widgets/Sway.h"

namespace rz::castle {

CodeResult::CodeResult() : Popup("Kode Unik", {620, 560}) {
    const Layout picturePlace = centered({0, 90}, {190, 190});

    mengirimKode_ = panel().addGroup("mengirimKode");
    sway(addPicture(*mengirimKode_, picturePlace, "prop/love-letter"),
         {.bob = 12, .drift = 30, .rock = 10, .period = 1.4f});
    addLabel(*mengirimKode_, band(Anchor::Center, -70, 60, 40), "Mengirim kode...", inkText(40));
    delay_ = addLabel(*mengirimKode_, band(Anchor::Center, -160, 100, 50), "", inkText(27));

    resultBerhasil_ = panel().addGroup("resultBerhasil");
    addRays(*resultBerhasil_, centered({0, 46}, {420, 420}));
    prize_ = sway(addPicture(*resultBerhasil_, centered({0, 46}, {240, 320}), {}), {.bob = 4, .rock = 3});
    points_ = resultBerhasil_->addGroup("points");
    sway(addPicture(*points_, picturePlace, "prop/glowing-star"), {.rock = 6, .pulse = 0.05f});
    score_ = addLabel(*points_, band(Anchor::Center, -66, 90, 40), "", outlinedText(64));
    addConfetti(*resultBerhasil_);

    resultGagal_ = panel().addGroup("resultGagal");
    sway(addPicture(*resultGagal_, centered({0, 96}, {250, 250}), "castle/cast/luna/sad"), {.rock = 2});
    failure_ = addLabel(*resultGagal_, band(Anchor::Center, -76, 70, 40), "", inkText(44));

    okay_ = addChoice({"Oke", "ui/icon/check"});
    addCloseButton();
}

void CodeResult::showSending() {
    // Clears what explainDelay() may have left from an earlier code, since the label stays on the
    // sending card.
    delay_->setText("");
    present(*mengirimKode_, "Kode Unik");
}

void CodeResult::showPrize(PictureRef picture) {
    prize_->picture = std::move(picture);
    celebrate(true);
}

void CodeResult::showPoints(int points) {
    score_->setText("{} Score", points);
    celebrate(false);
}

void CodeResult::showFailure(std::string message) {
    failure_->setText(std::move(message));
    present(*resultGagal_, "Yah...");
    playSound("sound/wrong");
}

// Both faces share one card, so they are switched as opposites: showPoints(75) hides the picture
// and shows the star with "75 Score".
void CodeResult::celebrate(bool withPicture) {
    prize_->show(withPicture);
    points_->show(!withPicture);
    present(*resultBerhasil_, "Selamat!");
    playSound("sound/reward");
}

void CodeResult::present(Widget& card, std::string heading) {
    // Compares identity, so `card` has to be one of these three; with another widget no card would
    // be visible.
    for (const Ref<Widget>& each : {mengirimKode_, resultBerhasil_, resultGagal_}) each->show(each == &card);
    // Oke is absent while the sending card is up, which includes the time after explainDelay(), as
    // that changes only a label.
    okay_->show(mengirimKode_ != &card);
    title->setText(std::move(heading));
    show();
}

}  // namespace rz::castle
