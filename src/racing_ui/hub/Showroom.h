#pragma once

#include <map>

#include "engine/ui/CameraView.h"
#include "engine/ui/PictureBox.h"
#include "racing_ui/CarSelection.h"

namespace rz::racing {

/// What lies behind the hub's pages: a scenery and, on some, the player's car on its turntable.
class Showroom : public Widget {
public:
    Showroom();

    CarSelection& cars() const { return *cars_; }

    /// The garage with the car in it.
    void showGarage();
    /// The car in the scenery of its own era, which changes along with the car.
    void showCarInItsEra();
    /// A scenery alone. `dimmed` sets it back behind a page that is full of things to read.
    void showScenery(const std::string& name, bool dimmed = false);

private:
    void update() override;
    void ChangeBackgroundEra(const std::string& eraname);
    void presentCar(const CarInfo& car);
    void switchScenery(const std::string& name);

    std::map<std::string, Ref<Widget>> sceneries_;
    std::map<std::string, Ref<Node>> bases_;
    Ref<ColorBox> dimmer_;
    Ref<CameraView> view_;
    Ref<Node> turntable_, pivot_;
    Ref<CarSelection> cars_;
    std::string carEra_ = "dino";
    bool followsCar_ = false;
};

}  // namespace rz::racing
