/*
 * Fills the scene with the save manager, the music and the game; the Bathroom is made before the
 * controller, which keeps a reference to it.
 */
#include "minigames/bath/BathScene.h"

#include "castle/store/PrincessSaveManager.h"
#include "minigames/bath/BathGameController.h"
#include "shell/audio/SceneMusic.h"

namespace rz::bath {

void buildBathScene(Node& scene) {
    scene.make<castle::PrincessSaveManager>("SaveManager");
    addSceneMusic(scene, "castle/music/bath");
    scene.make<BathGameController>("BathGameManager", scene.make<Bathroom>("Bathroom"));
}

}  // namespace rz::bath
