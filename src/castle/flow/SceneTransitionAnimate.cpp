#include "castle/flow/SceneTransitionAnimate.h"

#include "castle/CastleScenes.h"
#include "castle/hall/InteractScript.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "shell/start/RegisterManager.h"

namespace rz::castle {

void SceneTransitionAnimate::ChangeScene() {
    const auto& all = scenes().all();
    const auto chosen = std::ranges::find(all, InteractScript::ChosenScene, &SceneEntry::number);
    if (chosen == all.end()) return log::warning("no scene has the number {}", InteractScript::ChosenScene);
    leaveFor(chosen->name);
}

void SceneTransitionAnimate::BacktoMainHall() { leaveFor(scene::hall.name); }

void SceneTransitionAnimate::Transition() {
    TransitionAnimator->cover();
    after(coverSeconds, [this] {
        if (!leaving_) TransitionAnimator->uncover();
    });
}

void SceneTransitionAnimate::leaveFor(std::string sceneName, float delay) {
    // Closed curtains with nothing behind them would be a dead end.
    if (std::ranges::count(scenes().all(), sceneName, &SceneEntry::name) == 0)
        return log::warning("there is no scene named {}", sceneName);
    if (std::exchange(leaving_, true)) return;
    TransitionAnimator->cover();
    run(loadAfter(std::move(sceneName), delay));
}

Routine SceneTransitionAnimate::loadAfter(std::string sceneName, float delay) {
    // Real time, so that a paused minigame can be left too.
    co_await realSeconds(delay);
    scenes().load(sceneName);
}

void SceneTransitionAnimate::update() {
    // The test key, for development only: every second press goes back to the loading screen. In the game A is just a
    // key that a child may press, and must not throw away what is being played.
    if (!RegisterManager::DebugMode() || !input().key(Key::A).pressed || leaving_) return;
    inTransitionState_ = !inTransitionState_;
    if (inTransitionState_)
        TransitionAnimator->uncover();
    else
        leaveFor(scene::loading.name);
}

}  // namespace rz::castle
