#pragma once

#include "engine/ui/Label.h"

namespace rz::castle {

/// The kitchen's table, on which the cooked food is laid out for hungry pets.
class PrincessKitchenManager : public Component {
public:
    PrincessKitchenManager();

    /// Takes one portion of the best food on offer, if there is any. The caller saves.
    void FoodEaten();

private:
    void start() override;
    void UpdateFood();

    struct Dish {
        int foodId;
        Ref<Label> count;
    };
    std::vector<Dish> foodonTable;
};

}  // namespace rz::castle
