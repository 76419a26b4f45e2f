#pragma once

#include "racing_ui/carousel/Menu.h"
#include "racing_ui/hub/Page.h"

namespace rz::racing {

/// All the power-ups on a carousel. One that the player owns can be taken into the race.
class PowerUpPage : public Page {
public:
    explicit PowerUpPage(Hub& hub);

private:
    void opened() override;
    void PreviewPowerUp(int number);
    void goOn(bool withPowerUp);

    Ref<Carousel::Menu> carousel_;
    Ref<PictureBox> previewPowerUp;
    Ref<Label> tittlePowerUp, descPowerUp, rarity_, hint_;
    Ref<Button> nextPUbtn, skip_;
};

}  // namespace rz::racing
