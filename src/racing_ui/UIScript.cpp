/*
 * Gives the racing pages one place to reach score posting, the result page and scene changes, each
 * passed on to the class that does it. On waking, it publishes itself as the instance, asks for
 * the camera and puts the stored sound settings into effect. addRacingScreen makes the store and
 * the scene changer before the screen that the pages go on.
 */
#include "racing_ui/UIScript.h"

#include "device/camera/Permissions.h"
#include "racing/flow/RacingSceneChanger.h"
#include "racing/store/SavedScripts.h"
#include "racing_ui/PostToDatabase.h"
#include "racing_ui/ScorePostNotice.h"
#include "racing_ui/SoundSetting.h"
#include "racing_ui/result/ResultPage.h"
#include "shell/audio/SceneMusic.h"
#include "widgets/Basics.h"

namespace rz::racing {

UIScript::UIScript() : popupPostScore(add<ScorePostNotice>("popupPostScore", at(Anchor::Top, {0, -12}, {520, 60}))) {}

void UIScript::awake() {
    instance = this;
    requestPermissions({permission::camera});
    SoundSetting::music().apply();
    SoundSetting::effects().apply();
}

void UIScript::PostScore(int area_id, int score) { run(PostToDatabase::PostScore(area_id, score)); }

void UIScript::Result(int trackNumber, int place, float time) { ResultPage::conclude(trackNumber, place, time); }

void UIScript::leaveFor(const std::string& key) { ChangeScene::instance->ClickAsync(key); }

UIScript& addRacingScreen(Node& scene, const std::string& tune, Orientation orientation) {
    scene.make<SavedScripts>("SavedScripts");
    scene.make<RacingSceneChanger>("ChangeScene");
    if (!tune.empty()) addMusicPlayer(scene, tune);
    return addScreen(scene, racingTheme, orientation).add<UIScript>("UIScript", fill());
}

}  // namespace rz::racing
