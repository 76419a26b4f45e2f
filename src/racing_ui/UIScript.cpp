#include "racing_ui/UIScript.h"

#include "racing/store/SavedScripts.h"
#include "racing_ui/PostToDatabase.h"
#include "racing_ui/ScorePostNotice.h"
#include "racing_ui/SoundSetting.h"
#include "shell/audio/SceneMusic.h"
#include "widgets/Basics.h"

namespace rz::racing {

UIScript::UIScript() : popupPostScore(add<ScorePostNotice>("popupPostScore", at(Anchor::Top, {0, -12}, {520, 60}))) {}

void UIScript::awake() {
    instance = this;
    SoundSetting::music().apply();
    SoundSetting::effects().apply();
}

void UIScript::PostScore(int area_id, int score) { run(PostToDatabase::PostScore(area_id, score)); }

void UIScript::Result(int, int, float) {}

UIScript& addRacingScreen(Node& scene, const std::string& tune, Orientation orientation) {
    scene.make<SavedScripts>("SavedScripts");
    if (!tune.empty()) addMusicPlayer(scene, tune);
    return addScreen(scene, racingTheme, orientation).add<UIScript>("UIScript", fill());
}

}  // namespace rz::racing
