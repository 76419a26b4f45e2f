/*
 * Lays out the garage and hands control from the tutorial to the puzzle. The constructor starts
 * hidden and stacks backdrop, floor, puzzle and tutorial in that order. Whenever the screen is
 * enabled it pauses the race music and shows the tutorial, whose play button calls GameInit on the
 * puzzle; disabling the screen resumes the music.
 */
#include "racing_ui/pit_stop/PitStopScreen.h"

#include "engine/scene/World.h"
#include "racing/garage/Catalog.h"
#include "racing/store/SavedScripts.h"
#include "racing_ui/pit_stop/DragAndDrop_.h"
#include "racing_ui/pit_stop/PitStopTutorial.h"
#include "widgets/Basics.h"
#include "widgets/Sway.h"

namespace rz::racing {
namespace {

/// The strip of floor between the boards and the buttons, which only a tall screen has: the car waits there.
class GarageFloor : public Widget {
public:
    GarageFloor() {
        Widget& scene = addGroup("scene", centered({}, {1280, 130}));
        const StatusCar* status = SavedScripts::chosenCar();
        // With no chosen car, or one that findCar does not know, the floor is laid without a car.
        if (const CarInfo* car = status ? findCar(status->carName) : nullptr) {
            addPlate(scene, centered({0, -50}, {220, 30}), {.color = palette::navy.withAlpha(0.3f), .corner = 15});
            sway(addPicture(scene, centered({0, 6}, {176, 132}), car->portrait()), {.bob = 3, .period = 1.4f});
        }
        addPicture(scene, centered({-250, -4}, {104, 104}), "prop/toolbox");
        sway(addPicture(scene, centered({150, 34}, {64, 64}), "prop/wrench"), {.rock = 18, .period = 0.8f});
        addPicture(scene, centered({260, -4}, {104, 104}), "prop/oil-drum");
    }

private:
    // The strip is half the parent's height less 354: 6 at a height of 720, so the scene is
    // hidden, and 126 at 960, so it shows. Only the inner group is switched; the widget itself
    // stays active.
    void arrange() override {
        if (auto scene = node().find("scene")) scene->setActive(size().y >= 100);
    }
};

}  // namespace

PitStopScreen::PitStopScreen() {
    hide();
    touchable = modal = true;
    addBackdrop(*this, "racing/pit/garage");
    // The way back takes the other corner.
    sway(addPicture(*this, centered({578, 306}, {84, 84}), "prop/gear"), {.spin = 40});
    add<GarageFloor>("GarageFloor",
                     {.anchor = Anchor::Bottom, .offset = {0, 104}, .size = {1280, -354}, .stretch = {0, 0.5f}});
    auto& pitStopGO = add<DragAndDrop_>("pitStopGO", fill());
    // The lambda refers to the puzzle widget itself, not to the local name, so it can be called
    // after the constructor has returned.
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
