/*
 * Sends a score to the backend and reports progress on a small strip. SendScore starts
 * ieSendScore, which shows the sending line, waits for the reply and then replaces the line
 * according to the answer. PostManner decides whether a network error is shown and whether the
 * strip goes away by itself.
 */
#include "minigames/frame/ScoreNotice.h"

#include "records/replies/Replies.h"
#include "shell/backend/Commands.h"
#include "widgets/Celebration.h"
#include "widgets/Sway.h"

namespace rz::minigames {
namespace {

constexpr float lingerSeconds = 2;

}  // namespace

ScoreNotice::ScoreNotice(PostManner manner)
    : manner_(manner),
      strip_(addPlate(*this, at(Anchor::Bottom, {0, 8}, {520, 58}), cardPlate(palette::cream))),
      icon_(sway(addPicture(*strip_, at(Anchor::Left, {16, 2}, {40, 40}), {}), {.rock = 8, .period = 1.2f})),
      text_(addLabel(*strip_, fill({64, 6}, {20, 2}), "", inkText(26))) {
    strip_->hide();
}

void ScoreNotice::openPopUpScoreNotif(Line line, std::string text) {
    // In the order of Line, whose value is the index.
    constexpr const char* icons[]{"prop/love-letter", "prop/check-mark-button", "prop/cross-mark"};
    icon_->picture = icons[int(line)];
    text_->setText(std::move(text));
    // Lifts the notice above widgets that were added or raised since, such as a result card.
    node().bringToFront();
    popIn(*strip_);
}

Routine ScoreNotice::ieSendScore(MinigameArea area, int score) {
    const backend::Request request = backend::castleScore(int(area), score);
    // Must come before the first line is shown, so that a player who may not post sees no strip.
    if (!request.allowed()) co_return;
    openPopUpScoreNotif(Line::Sending, "Mengirim Score");

    const backend::Reply reply = co_await request.probeAndSend();
    // A reply that cannot be read becomes a default ScoreRespon instead of stopping the routine.
    const ScoreRespon answer = reply.as<ScoreRespon>().value_or(ScoreRespon{});
    if (reply.sent() && reply.networkError()) {
        log::warning("ERROR LOGIN");
        if (manner_.showsNetworkError) openPopUpScoreNotif(Line::Failure, answer.message);
    } else if (answer.success == "true") {
        log::info("Score Success Push");
        openPopUpScoreNotif(Line::Success, answer.message);
    } else if (answer.success == "false") {
        log::warning("Gagal push score");
        openPopUpScoreNotif(Line::Failure, answer.message);
    }

    // The runner's manner ends here, leaving its last line on screen.
    if (!manner_.closes) co_return;
    co_await seconds(lingerSeconds);
    strip_->hide();
}

}  // namespace rz::minigames
