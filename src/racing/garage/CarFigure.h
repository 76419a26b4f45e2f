#pragma once

#include "engine/render/ModelRenderer.h"
#include "racing/garage/Catalog.h"

namespace rz::racing {

/// A car as it is seen, with its driver: about 0.55 long, standing on its node and facing +z.
class CarFigure : public Component {
public:
    explicit CarFigure(const CarInfo& car);

    ModelRenderer& renderer;

    /// Degrees, positive to the right. The driver looks into the bend.
    void steer(float degrees);
    /// Turns the wheels as far as this distance takes them.
    void roll(float distance);
    /// Degrees about the car's length; the wheels stay on the ground.
    void lean(float degrees);
    /// Lets a wheel hang below its place. They are numbered front right, front left, rear right, rear left.
    void dropWheel(int wheel, float drop);
    void showShadow(bool shown);
    /// Puts this helmet of the helmet choice ("DinoRex") on the driver in place of the car's own. A name that no
    /// helmet has, or an empty one, leaves on the helmet worn until then.
    void wearHelmet(std::string_view name);

private:
    void turnWheels();

    float steering_ = 0, rolled_ = 0;
};

inline CarFigure& addCarFigure(Node& parent, const CarInfo& car) { return parent.make<CarFigure>("Figure", car); }

}  // namespace rz::racing
