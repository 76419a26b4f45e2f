#pragma once

#include "minigames/bath/BathRules.h"
#include "widgets/Button.h"

namespace rz::bath {

/// The blade buttons, "Blade0" to "Blade4", in a column. Beside the chosen one sits the virus that it slices.
class BladeRack : public Widget {
public:
    static constexpr Vec2 usualSize{124, 540};

    BladeRack(const BathRules& rules, const std::function<void(int type)>& onChoose);

    /// Marks that button as the chosen one, with the picture of its virus.
    void openPicture(int type);
    /// Draws the eye to the blade that a virus needs.
    void pointOut(int type);

private:
    std::vector<Ref<Widget>> ListButtonBlade, SelectedPicture;
};

}  // namespace rz::bath
