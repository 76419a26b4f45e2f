#pragma once

#include <array>

#include "castle/hall/TestKeberadaanPet.h"

namespace rz::castle {

/// From six in the evening the hall shows its night pictures.
bool isNight();

struct AreaPlan;

/// One room or garden of the strip: its picture, what moves in it, and its door.
class HallArea : public Component {
public:
    /// All of content/castle/hall/areas.json, from left to right.
    static std::vector<Ref<HallArea>> addAll(Node& parent);

    HallArea(int index, const AreaPlan& plan);

    const std::string title;
    /// Doors that stay hidden in the game's first phase.
    std::vector<Ref<Node>> touchAbleArea;

    bool holdsALivingPet() const;
    /// One of the three places where the princess, the knight and the sorcerer appear.
    Vec3 randomSpot() const;

private:
    Ref<TestKeberadaanPet> presence_;
};

}  // namespace rz::castle
