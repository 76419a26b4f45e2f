#pragma once

#include <array>

#include "engine/render/Trail.h"

namespace rz::racing {

class CarController;

/// The marks that skidding tyres leave. They stay for the rest of the race.
class VKT_Skid : public Component {
public:
    explicit VKT_Skid(const CarController& car);

private:
    void update() override;

    const CarController& car_;
    std::array<Trail*, 4> trails_;
};

}  // namespace rz::racing
