#pragma once

#include "photo/SelfieBooth.h"

namespace rz::castle {

class LumoraShareable;
class SceneTransitionAnimate;

/// The castle's champion selfie, in one of three themes. Each photo counts towards the photo badge.
class PrincessChampionSelfieManager : public photo::SelfieBooth {
public:
    explicit PrincessChampionSelfieManager(SceneTransitionAnimate& curtains);

    void backToHall();
    /// Shows the photo campaign's banner, if an event is on.
    void openBanner();

private:
    void start() override;
    void decorating() override;
    void saved() override;
    void addThemeButtons();

    Ref<SceneTransitionAnimate> curtains_;
    Ref<LumoraShareable> event_;
    Ref<Widget> NotifFrame, NotifHias;
};

void buildSelfieScene(Node& scene);

}  // namespace rz::castle
