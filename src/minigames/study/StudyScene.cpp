/*
 * Builds the study's scene on the given node: the save manager, then the music, and last the
 * controller that runs the game.
 */
#include "minigames/study/StudyScene.h"

#include "castle/store/PrincessSaveManager.h"
#include "minigames/study/StudyGameController.h"
#include "shell/audio/SceneMusic.h"

namespace rz::study {

void buildStudyScene(Node& scene) {
    scene.make<castle::PrincessSaveManager>("SaveManager");
    addSceneMusic(scene, "castle/music/study");
    scene.make<StudyGameController>("StudyGameManager");
}

}  // namespace rz::study
