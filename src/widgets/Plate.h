#pragma once

#include "engine/ui/Widget.h"

namespace rz {

struct PlateStyle {
    Color color = white;
    float corner = 24;  ///< radius; anything from half the height up makes a pill or a circle
    float lip = 0;      ///< height of the darker edge that makes it look thick
    Color border = white;
    float borderWidth = 0;
    bool gloss = false;
    bool shadow = false;
    float slant = 0;
};

/// The rounded slab that buttons, cards, pills and panels are made of.
class Plate : public Widget {
public:
    explicit Plate(PlateStyle style) : style(style) {}

    PlateStyle style;

protected:
    void draw(const Brush& brush) override;

private:
    PictureRef round_ = "ui/round", gloss_ = "ui/gloss", shadow_ = "ui/shadow";
};

// The plates of the current theme.
PlateStyle panelPlate();
/// A smaller panel that lies on another, or on the backdrop.
PlateStyle cardPlate(Color color = white);
/// A row or trough sunk into paper.
PlateStyle wellPlate();
/// The dark, see-through pill behind a score.
PlateStyle pillPlate();
PlateStyle buttonPlate(Color color);

}  // namespace rz
