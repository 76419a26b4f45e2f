/*
 * Posts points to the backend and puts the total it answers with on the pill. Adding and reading
 * both go through `post`, which keeps a good reply in `OS` before either reads it; after a failed
 * one the pill keeps its old text. Added points are also flashed on a label that fades out by
 * itself.
 */
#include "castle/online/TotalScorePlayerOnline.h"

#include "engine/animation/Tween.h"
#include "engine/audio/Audio.h"
#include "shell/backend/Commands.h"
#include "shell/backend/QuietScore.h"
#include "widgets/Basics.h"
#include "widgets/Celebration.h"

namespace rz::castle {
namespace {

constexpr int additionArea = 6, readingArea = 2;
constexpr float pauseAfterProbe = 0.5f, additionShownSeconds = 4;

}  // namespace

TotalScorePlayerOnline::TotalScorePlayerOnline()
    : scoreText(addPill(*this, centered({}, pillSize), "prop/star", "Score : 0")),
      AddScoreText(add<Label>("AddScore", at(Anchor::BottomLeft, {64, -54}, {220, 56}), "",
                              outlinedText(40).colored(palette::gold).aligned(Anchor::Left).onOneLine())) {
    instance = this;
    AddScoreText->hide();
}

Routine TotalScorePlayerOnline::addToTotal(int points) {
    AddScoreText->hide();
    if (!co_await post(additionArea, points)) co_return;
    scoreText->setText("Score : {}", OS->data.all_score);
    flashAddition(fmt::format("+{}", points));
}

void TotalScorePlayerOnline::flashAddition(std::string text) {
    AddScoreText->setText(std::move(text));
    playSound("sound/coins");
    // A flash still running would hide the label in the middle of the new one, so it is ended
    // first.
    floating_.stop();
    floating_ = run(floatAway());
}

Routine TotalScorePlayerOnline::readTotal() {
    // Reading is a post of 0 points to an area of its own.
    if (co_await post(readingArea, 0)) scoreText->setText("Score : {}", withThousands(OS->data.all_score));
}

Routine TotalScorePlayerOnline::floatAway() {
    popIn(*AddScoreText);
    co_await seconds(additionShownSeconds);
    co_await tween({0.4f}, [this](float t) { AddScoreText->opacity = 1 - t; });
    AddScoreText->hide();
}

Task<bool> TotalScorePlayerOnline::post(int area, int points) {
    const backend::Reply reply = co_await backend::castleScore(area, points).probeAndSend(pauseAfterProbe);
    // A refusal is well-formed too, and would read as a total of 0.
    const auto total = reply.as<onlineScore>();
    // The log call stands first, so that a refused reply is logged as well; `OS` changes only when
    // all three tests pass.
    if (!backend::logUpload(reply) || !total || !reply.says("all_score")) co_return false;
    OS = total;
    co_return true;
}

}  // namespace rz::castle
