#include "racing_ui/pit_stop/PitStopScreen.h"

#include "engine/scene/World.h"
#include "racing_ui/pit_stop/DragAndDrop_.h"
#include "racing_ui/pit_stop/PitStopTutorial.h"
#include "widgets/Basics.h"
#include "widgets/Sway.h"

namespace rz::racing {

PitStopScreen::PitStopScreen() {
    hide();
    touchable = modal = true;
    addBackdrop(*this, "racing/pit/garage");
    for (const float side : {-1.f, 1.f})
        sway(addPicture(*this, centered({side * 578, 306}, {84, 84}), "prop/gear"), {.spin = side * 40});
    auto& pitStopGO = add<DragAndDrop_>("pitStopGO", fill());
    tutorialUI = add<PitStopTutorial>("tutorialUI", fill(), [&pitStopGO] { pitStopGO.GameInit(); });
    node().add<SoundSource>(Sound{.clip = "racing/music/pit-stop", .loop = true, .playOnWake = true});
}

void PitStopScreen::onEnable() {
    if (Node* music = world().scene().find("BGM")) trackMusic_ = music->get<SoundSource>();
    if (trackMusic_) trackMusic_->pause();
    tutorialUI->show();
}

void PitStopScreen::onDisable() {
    if (trackMusic_) trackMusic_->resume();
}

}  // namespace rz::racing
