#include "racing_ui/kit/LoadAScene.h"

#include "racing_ui/kit/ManageAudio.h"
#include "widgets/Sway.h"

namespace rz::racing {

constexpr float barLength = 760;

LoadAScene::LoadAScene(Menu_Manager& pages) : pages_(pages) {
    touchable = modal = true;
    addBackdrop(*this, "racing/kit/stadium");
    bar_ = add<Bar>("bar", centered({0, -246}, {barLength, 40}), palette::orange);
    addPicture(*this, centered({barLength / 2 + 20, -190}, {110, 110}), "prop/chequered-flag");
    car_ =
        sway(addPicture(*this, centered({0, -162}, {220, 165}), "garage/kilat/portrait"), {.bob = 3, .period = 0.3f});
    car_->node().localScale.x = -1;
    LoadingText = addLabel(*this, centered({0, -310}, {600, 64}), "Loading", outlinedText(46));
}

void LoadAScene::open() {
    pages_.GoToOtherPage(*this);
    if (!ManageAudio::instance) return;
    ManageAudio::instance->audioFadeOut();
    ManageAudio::instance->PlayASoundFromAudioSource(ManageAudio::departureSource);
}

void LoadAScene::begin(std::string scene) {
    open();
    run(load(std::move(scene)));
}

Routine LoadAScene::load(std::string scene) {
    // Two frames, so that this page has been seen before the work begins.
    co_await endOfFrame();
    co_await endOfFrame();
    const auto loading = scenes().loadAsync(scene);
    for (;; co_await nextFrame()) {
        loading->allowActivation = loading->ready();
        LoadingText->setText("Loading {:.0f}%", clamp01(loading->progress / SceneLoad::readyProgress) * 100);
    }
}

void LoadAScene::update() {
    // Every scene loads in about as many frames, so the car need not know which load it stands for.
    constexpr float sharePerFrame = 0.09f;
    bar_->value = clamp01(bar_->value + sharePerFrame);
    bar_->snap();
    car_->layout.offset.x = (bar_->value - 0.5f) * (barLength - car_->size().x);
}

}  // namespace rz::racing
