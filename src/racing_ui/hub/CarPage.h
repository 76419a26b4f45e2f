#pragma once

#include "racing/garage/Catalog.h"
#include "racing_ui/carousel/Menu.h"
#include "racing_ui/hub/Page.h"
#include "widgets/Bar.h"

namespace rz::racing {

/// The owned cars on a carousel, and the stats of the one on the turntable.
class CarPage : public Page {
public:
    explicit CarPage(Hub& hub);

private:
    void opened() override;
    void addPanel();
    void countAssists();
    void DisplayStatus(const CarInfo& car);
    void showNoCar();

    Ref<Carousel::Menu> carousel_;
    Ref<Button> forward_, scan_;
    Ref<Label> carName, levelCar, expValue, papa_, mama_;
    Ref<Bar> speedSlider, accSlider, handlingSlider, expSlider;
};

}  // namespace rz::racing
