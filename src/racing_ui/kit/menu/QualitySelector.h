#pragma once

#include <span>

#include "racing_ui/kit/KitPage.h"

namespace rz::racing {

/// The index of the next resolution that way which differs in both width and height, or of the neighbour when none
/// does.
int stepResolution(std::span<const IVec2> resolutions, int current, int step);

/// The kit's settings page: volume, picture quality and resolution. Only the volume is stored.
class QualitySelector : public KitPage {
public:
    explicit QualitySelector(std::function<void()> back);

private:
    void onEnable() override;

    void addVolume(Widget& row);
    void addQuality(Widget& row);
    void addResolution(Widget& row);
    void ChooseResolution(int step);
    void ValidateResolution() const;
    void showResolution();

    std::vector<IVec2> resolutions_;
    int currentResolution = 0;
    Ref<Label> txt_Resolution;
};

}  // namespace rz::racing
