/*
 * Shows the coming track of a championship and turns the next press into its load. Each opening
 * reads the title and track afresh from the manager, then starts a routine that waits for input.
 * The championship manager has to exist whenever this page opens.
 */
#include "racing_ui/kit/MenuTransition.h"

#include "engine/input/Input.h"
#include "engine/ui/Interface.h"
#include "racing/championship/championshipM.h"
#include "racing_ui/kit/LoadAScene.h"
#include "racing_ui/kit/UpdateSpriteScale.h"
#include "widgets/Celebration.h"
#include "widgets/Sway.h"

namespace rz::racing {
namespace {

/// Long enough for the press that opened the page to be over.
constexpr float deafSeconds = 0.5f;

// A pointer press counts only while the interface does not hold the pointer, so a press on the
// back button does not also start the next race. Only pads 0 and 1 are asked.
bool anyKeyPressed() {
    const auto padPressed = [](int pad) { return std::ranges::any_of(input().pad(pad).buttons, &Switch::pressed); };
    return !input().keystrokes().empty() || padPressed(0) || padPressed(1) ||
           (input().pointer().pressed && !ui().holdsPointer());
}

void VKT_RestartChampionship() { championshipM::instance->VKT_Init_Championship(); }
void VKT_LoadNextChampionshipTrack() { championshipM::instance->VKT_LoadASceneWhenPlayIsPressed_MainMenu(); }

}  // namespace

MenuTransition::MenuTransition(LoadAScene& loading, std::function<void()> back) : loading_(loading) {
    addBackdrop(*this, "racing/kit/stadium");
    addRays(*this, centered({0, 10}, {900, 900}));
    // The title stays empty until onEnable, because the page is built along with the track's
    // canvas and the championship can move on before it opens.
    title_ = addHeader("", std::move(back));
    track_ = add<UpdateSpriteScale>("track", centered({0, 14}, {600, 410}));
    // The side is both position and scale: -1 puts the left car at -450 and mirrors it, 1 puts the
    // right one at 450 unchanged.
    for (const float side : {-1.f, 1.f}) {
        const char* car = side < 0 ? "garage/rexo/portrait" : "garage/kilat/portrait";
        sway(addPicture(*this, centered({side * 450, -160}, {320, 240}), car), {.bob = 3, .period = 0.5f})
            .node()
            .localScale.x = side;
    }
    Plate& prompt = addPlate(*this, centered({0, -276}, {720, 72}), pillPlate());
    sway(addPicture(prompt, at(Anchor::Left, {20, 4}, {64, 64}), "prop/backhand-index-pointing-up"),
         {.bob = 6, .period = 0.8f});
    addLabel(prompt, fill({56, 8}, {30, 0}), "Sentuh layar atau tekan tombol apa saja", TextStyle{32}.onOneLine());
}

void MenuTransition::onEnable() {
    KitPage::onEnable();
    const championshipM& manager = *championshipM::instance;
    title_->setText(manager.running().championshipName);
    track_->VKT_UpdateNextTrackSprite();
    popIn(*track_);
    run(waitForAnyKey());
}

Routine MenuTransition::waitForAnyKey() {
    co_await seconds(deafSeconds);
    co_await until(anyKeyPressed);
    // After the last track the championship starts over; otherwise its next track is loaded.
    if (championshipM::instance->hasEnded())
        VKT_RestartChampionship();
    else
        VKT_LoadNextChampionshipTrack();
    // The manager has already asked for the load, so the page is only brought up. One of the
    // loader's other methods would start a second load.
    loading_.open();
}

}  // namespace rz::racing
