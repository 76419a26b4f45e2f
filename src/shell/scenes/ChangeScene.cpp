/*
 * Loads a scene in the background behind a loading screen and lets it in when it is ready.
 * `ClickAsync` lets one change through, tells the listeners of `leaving`, and starts a routine
 * that copies the load's progress to the screen each frame. On the way from the start scene to the
 * hub, it also shows tips and waits for Next.
 */
#include "shell/scenes/ChangeScene.h"

#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Interface.h"
#include "shell/scenes/LoadingScreen.h"
#include "shell/scenes/SceneNames.h"
#include "widgets/Basics.h"

namespace rz {

void ChangeScene::ClickAsync(const std::string& key) {
    // Sets the flag and tests its old value in one step, so a double tap starts one load.
    if (std::exchange(isloadScene_, true)) return;
    leaving();
    const bool entersRacingWorld = key == hubScene && scenes().activeName() == startScene;
    if (const auto scene = resolve(key)) run(LoadLevelWithBar(*scene, entersRacingWorld));
}

void ChangeScene::QuitGame() { application().quit(); }

// The name is taken by value, because the routine outlives the caller's string.
Routine ChangeScene::LoadLevelWithBar(std::string scene, bool parentalTips) {
    constexpr int overTheScene = 150;
    co_await nextFrame();
    const auto load = scenes().loadAsync(scene);
    // Keeps the finished scene from appearing until the loop below allows it.
    load->allowActivation = false;

    Canvas& canvas = addScreen(node(), racingTheme);
    canvas.order = overTheScene;
    const Ref<LoadingScreen> loadingImage = canvas.add<LoadingScreen>("LoadingScreen", fill());
    loadingImage->nextBtn->onClick = [this] { NextScene(); };
    if (parentalTips) loadingImage->showTips();

    for (;; co_await nextFrame()) {
        loadingImage->LoadingBar->value = load->progress;
        // While Next waits, its prompt stands in for the percentage.
        if (!parentalTips || !load->ready())
            loadingImage->percenttext->setText("loading...{:g}%", std::round(load->progress * 100));
        if (!load->ready()) continue;
        // True only the first time round, so the focus is not pulled back every frame.
        if (parentalTips && !loadingImage->nextBtn->shown()) {
            loadingImage->nextBtn->show();
            // The one way on once the world is in: Return and the pad's A press it without an arrow first.
            ui().focus.select(loadingImage->nextBtn.get());
            loadingImage->percenttext->setText("Press the next to continue");
        }
        // `isNext_` stays set once pressed, but Space counts only in a frame where the load is
        // ready.
        if (!parentalTips || isNext_ || input().key(Key::Space).pressed) load->allowActivation = true;
    }
}

}  // namespace rz
