/*
 * Counts down in minutes and seconds, and calls back when the time has run out.
 */
#include "minigames/cooking/TimerProgress.h"

#include "engine/core/Time.h"
#include "minigames/frame/Feedback.h"

namespace rz::cooking {

TimerProgress::TimerProgress(float seconds, std::function<void()> onTimeOut)
    : Plate(pillPlate()), timeRemaining(seconds), onTimeOut_(std::move(onTimeOut)) {
    const TextStyle digits = TextStyle{40}.onOneLine();
    addPicture(*this, at(Anchor::Left, {10, 0}, {52, 52}), "prop/alarm-clock");
    minutes_ = addLabel(*this, at(Anchor::Right, {-84, 0}, {50, 56}), "", digits.aligned(Anchor::Right));
    timeText = add<Label>("timeText", at(Anchor::Right, {-16, 0}, {66, 56}), "", digits.aligned(Anchor::Left));
}

void TimerProgress::update() {
    if (timerIsRunning) timeRemaining -= deltaTime();
    if (timeRemaining < 0) {
        log::info("Time has run out!");
        // Reset and stopped before the callback, which may therefore start a new countdown. It has
        // to leave this widget alive, as display() still runs after it.
        timeRemaining = 0;
        timerIsRunning = false;
        onTimeOut_();
    }
    display();
}

void TimerProgress::display() {
    const int left = int(timeRemaining);
    const std::string seconds = fmt::format("{:02}", left % 60);
    minutes_->setText("{}:", left / 60);
    // With 125.7 left the labels read 2:05. What follows runs when the text of the seconds
    // changes, not at each update.
    if (seconds == timeText->text()) return;
    timeText->setText(seconds);
    minigames::hurryIfEnding(*this, left, {&*minutes_, &*timeText});
}

}  // namespace rz::cooking
