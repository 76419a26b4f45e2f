/*
 * Shows the player's loudness as a bar with marks for running and jumping. Each update reads the
 * voice control, turns the loudness into a share of the bar through shareOf and lights the marks
 * that are reached. The marks are placed by the same shares, so fill and marks agree.
 */
#include "minigames/runner/LoudnessMeter.h"

#include "engine/audio/Microphone.h"

namespace rz::runner {
namespace {

constexpr float barWidth = 470;
constexpr float runShare = 0.3f, jumpShare = 0.66f;

/// The narrow range between running and jumping is spread out, for a child to aim at.
float shareOf(int loudness) {
    // Running starts at runLoudness itself, jumping only above jumpLoudness, hence the added 1.
    constexpr float run = VoiceControl::runLoudness, jump = VoiceControl::jumpLoudness + 1;
    const auto level = float(loudness);
    if (level < run) return runShare * level / run;
    // The added 1 puts the first running level just past its mark. Were runLoudness 5 and
    // jumpLoudness 8, level 5 would give 0.372 and level 8 0.588.
    if (level < jump) return glm::mix(runShare, jumpShare, (level - run + 1) / (jump - run + 1));
    return glm::mix(jumpShare, 1.f, clamp01((level - jump + 1) / (VoiceControl::shoutLoudness - jump)));
}

}  // namespace

LoudnessMeter::LoudnessMeter(const VoiceControl& voice) : voice_(voice) {
    addPlate(*this, fill(), cardPlate(palette::cream)).style.corner = usualSize.y;
    microphone_ = addPicture(*this, at(Anchor::Left, {12, 2}, {54, 54}), "prop/microphone");
    bar_ = add<Bar>("Loudness", at(Anchor::Right, {-16, 0}, {barWidth, 44}), palette::sky);
    runMark_ = addMark(runShare, "prop/paw-prints", "Lari");
    jumpMark_ = addMark(jumpShare, "prop/kangaroo", "Lompat");
    Plate& keys = addPlate(*this, at(Anchor::Top, {0, 58}, {usualSize.x, 50}), pillPlate());
    addLabel(keys, fill({16, 2}), "Tanpa mikrofon: W lari, Spasi lompat", TextStyle{30}.onOneLine());
    keys_ = keys;
}

Widget& LoudnessMeter::addMark(float share, PictureRef icon, std::string text) {
    // The marks land at 141 and about 310 of the bar's 470 units.
    Widget& mark = bar_->addGroup("mark", at(Anchor::Left, {barWidth * share, 0}, {150, 44}));
    mark.add<ColorBox>("line", at(Anchor::Left, {}, {4, 44}), white);
    addPicture(mark, at(Anchor::Left, {10, 0}, {36, 36}), std::move(icon));
    addLabel(mark, at(Anchor::Left, {50, 0}, {100, 40}), std::move(text), outlinedText(24).aligned(Anchor::Left));
    return mark;
}

void LoudnessMeter::update() {
    const int loudness = voice_.MicLoudness;
    // These comparisons must match the limits in shareOf, or the colour would change away from the
    // mark.
    const bool runs = loudness >= VoiceControl::runLoudness, jumps = loudness > VoiceControl::jumpLoudness;
    bar_->value = shareOf(loudness);
    bar_->setColor(jumps ? palette::orange : runs ? palette::green : palette::sky);
    runMark_->opacity = runs ? 1 : 0.7f;
    jumpMark_->opacity = jumps ? 1 : 0.7f;
    microphone_->swell = 1 + 0.3f * bar_->value;
    // Checked on every update, so the key hint follows a microphone that is plugged in or removed
    // during play.
    keys_->show(!microphone().present());
}

}  // namespace rz::runner
