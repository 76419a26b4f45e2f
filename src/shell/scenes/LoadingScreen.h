#pragma once

#include "shell/scenes/ParentInsight.h"
#include "widgets/Bar.h"
#include "widgets/Button.h"

namespace rz {

/// Covers the screen while a scene loads: a car drives along the progress bar, under parental tips if asked for.
class LoadingScreen : public Widget {
public:
    LoadingScreen();

    Ref<Bar> LoadingBar;
    Ref<Label> percenttext;
    Ref<Button> nextBtn;

    /// Begins with a random one.
    void showTips();
    /// "next" moves on, anything else goes back; both wrap around.
    void ChangeInsight(std::string_view direction);

private:
    void update() override;
    void showInsight(int index);

    ParentInsight insight_ = ParentInsight::load();
    int ranInsight_ = 0;
    Ref<Widget> tips_, logo_, car_;
    Ref<Label> title_, isi_;
};

}  // namespace rz
