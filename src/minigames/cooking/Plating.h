#pragma once

#include "minigames/cooking/Preparation.h"

namespace rz::cooking {

/// The parts of the dish go onto the plate, in any order. A pale shape shows where each belongs.
class PlatingStation : public Station {
public:
    explicit PlatingStation(const ListMenu& recipe);

    bool done() const override;

private:
    std::vector<Ref<DragBahan>> BahanPlating;
};

/// The finished dish, shown off.
class FinishedFoodAnimate : public Widget {
public:
    FinishedFoodAnimate(const ListMenu& recipe, std::function<void()> onServe);
};

}  // namespace rz::cooking
