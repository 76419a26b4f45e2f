#include "minigames/runner/RunnerScene.h"

#include "castle/store/PrincessSaveManager.h"
#include "minigames/runner/PlayGameController.h"
#include "shell/audio/SceneMusic.h"

namespace rz::runner {

void buildRunnerScene(Node& scene) {
    scene.make<castle::PrincessSaveManager>("SaveManager");
    // Softer than elsewhere, or the microphone would take the tune for the child's voice.
    addSceneMusic(scene, "castle/music/runner").volume = 0.55f;
    scene.make<PlayGameController>("PlayGameManager");
}

}  // namespace rz::runner
