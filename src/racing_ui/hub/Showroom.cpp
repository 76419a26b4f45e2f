#include "racing_ui/hub/Showroom.h"

#include "engine/animation/Tween.h"
#include "engine/core/Time.h"
#include "engine/render/ModelRenderer.h"
#include "racing/garage/CarFigure.h"
#include "racing/garage/Era.h"
#include "racing_ui/Scenery.h"
#include "widgets/Theme.h"

namespace rz::racing {
namespace {

constexpr float turnSpeed = 24;
/// Three quarters from the front, where a car looks its best.
constexpr float firstAngle = 200;
constexpr Vec2 placeInGarage{0, -46}, placeBesideStats{-200, -4};
/// How high above its wheels a driver's head may be: a car whose driver sits higher is shown smaller, or a tall helmet
/// on that head would pass behind the hub's title.
constexpr float highestHead = 0.29f;

}  // namespace

Showroom::Showroom() {
    sceneries_["garage"] = addScenery(*this, "garage");
    for (const Era& era : eras()) sceneries_[era.look] = addScenery(*this, era.look);
    dimmer_ = add<ColorBox>("dimmer", fill(), rgb(0x143c9c, 0.58f));

    view_ = add<CameraView>("Turntable", centered({}, {960, 540}));
    view_->aim({0, 0.52f, -1.66f}, {0, 0.085f, 0}, 32);
    turntable_ = view_->stage().addChild("turntable");
    for (const Era& era : eras())
        bases_[era.look] = turntable_->make<ModelRenderer>("base", "racing/hub/base-" + era.look).node();
    pivot_ = turntable_->addChild("pivotToSpawnCar");
    // One base, also while there is no car to show.
    ChangeBackgroundEra(carEra_);

    cars_ = node().add<CarSelection>(std::vector<CarSelection::_ListOfCars>{{pivot_}});
    cars_->carShown.connect(*this, [this](int, const CarInfo& car) { presentCar(car); });
}

void Showroom::showGarage() {
    showScenery("garage");
    view_->layout.offset = placeInGarage;
    view_->show();
}

void Showroom::showCarInItsEra() {
    showScenery(carEra_);
    followsCar_ = true;
    view_->layout.offset = placeBesideStats;
    view_->show();
}

void Showroom::showScenery(const std::string& name, bool dimmed) {
    switchScenery(name);
    dimmer_->show(dimmed);
    view_->hide();
    followsCar_ = false;
}

void Showroom::switchScenery(const std::string& name) {
    for (const auto& [each, scenery] : sceneries_) scenery->show(each == name);
}

void Showroom::ChangeBackgroundEra(const std::string& eraname) {
    if (!bases_.contains(eraname)) return;
    carEra_ = eraname;
    for (const auto& [era, base] : bases_) base->setActive(era == eraname);
    if (followsCar_) switchScenery(eraname);
}

void Showroom::presentCar(const CarInfo& car) {
    ChangeBackgroundEra(car.era);
    turntable_->localRotation = turnAbout(axis::up, firstAngle);
    stopRoutines();
    pivot_->localPosition.y = 0.07f;
    run(moveTo(pivot_, {}, {0.5f, Ease::OutBounce}));
    // By the newest figure: the one it replaces may stay until the frame's end.
    pivot_->localScale = Vec3(1);
    if (const auto figures = pivot_->findAllBelow<CarFigure>(); !figures.empty()) {
        const float head = figures.back()->renderer.joint("head").position().y - pivot_->position().y;
        pivot_->localScale = Vec3(std::min(1.f, highestHead * pivot_->scale().y / head));
    }
}

void Showroom::update() {
    turntable_->localRotation =
        glm::normalize(turnAbout(axis::up, turnSpeed * deltaTime()) * turntable_->localRotation);
}

}  // namespace rz::racing
