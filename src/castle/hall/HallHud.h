#pragma once

#include "engine/ui/Grid.h"
#include "widgets/Button.h"

namespace rz::castle {

class ActivePetManager;
class LumoraShareable;
class SwipeControl;

/// The controls that lie over the hall itself: the main panel.
class HallHud : public Widget {
public:
    HallHud(SwipeControl& view, Widget& options, LumoraShareable& event);

    const Ref<Grid> menuRow;
    const Ref<ActivePetManager> APM;

    /// Names the area in view, and keeps only the arrows that lead somewhere.
    void showArea(int index, const std::string& title);
    /// Shows the button that weakens the sorcerer, unless the quota is spent.
    void offerWeakening(int quota);

private:
    Ref<Label> title_;
    std::vector<Ref<Plate>> dots_;
    Ref<Button> leftArrow_, rightArrow_, WeakenedSorcererButton;
};

}  // namespace rz::castle
