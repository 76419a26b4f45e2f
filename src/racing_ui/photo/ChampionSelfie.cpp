/*
 * Runs the selfie booth with the ornament of the current era and then moves on.
 * ChangeScene::namaEra decides both the hint and the way out: a known era leads to the next track,
 * anything else to the hub.
 */
#include "racing_ui/photo/ChampionSelfie.h"

#include "engine/content/Table.h"
#include "photo/SelfieBooth.h"
#include "racing/flow/SceneNames.h"
#include "racing/garage/Era.h"
#include "racing_ui/UIScript.h"
#include "shell/scenes/ChangeScene.h"

namespace rz::racing {
namespace {

constexpr float noticeSeconds = 2;

/// With no era there is no next track either.
void goOn() { UIScript::instance->leaveFor(std::string(findEra(ChangeScene::namaEra) ? nextTrackKey : hubScene)); }

class ChampionSelfie : public photo::SelfieBooth {
public:
    ChampionSelfie()
        : SelfieBooth(loadTable<std::vector<photo::SelfieTheme>>("racing/selfie/themes"), "racing/selfie/table", goOn),
          hint_(addDecoratingHint()) {
        Decoration(ChangeScene::namaEra);
    }

private:
    // Runs only once hint_ is set, so nothing may call it before the constructor's initialisers
    // are done.
    void decorating() override { hint_->show(findEra(ChangeScene::namaEra) != nullptr); }
    // Leaves by itself, two seconds after the save is reported, by the same way out that the booth
    // was given.
    void saved() override { after(noticeSeconds, goOn); }

    Ref<Widget> hint_;
};

}  // namespace

void buildChampionSelfieScene(Node& scene) {
    addRacingScreen(scene, "music/selfie", Orientation::Portrait).add<ChampionSelfie>("Selfie", fill());
}

}  // namespace rz::racing
