/*
 * Fills the start scene's node with its managers, its screen, the touch effects and the music.
 */
#include "shell/start/StartScene.h"

#include "shell/audio/SceneMusic.h"
#include "shell/behaviours/TouchEffectManager.h"
#include "shell/cloud/GooglePlayManager.h"
#include "shell/content/Assetbundle.h"
#include "shell/notices/MobileNotif.h"
#include "shell/scenes/ChangeScene.h"
#include "shell/start/RegisterManager.h"
#include "widgets/Basics.h"

namespace rz {

void buildStartScene(Node& scene) {
    scene.make<GooglePlayManager>("Google");
    scene.make<_Assetbundle>("Content");
    scene.make<MobileNotif>("Notifications");
    scene.make<ChangeScene>("ChangeScene");
    // The canvas is made while the arguments are evaluated, so the theme is already in use when
    // RegisterManager is constructed on it.
    scene.make<RegisterManager>("RegisterManager", addScreen(scene, castleTheme));
    scene.make<TouchEffectManager>("TouchEffects");
    addSceneMusic(scene, "music/start");
}

}  // namespace rz
