#pragma once

#include "engine/scene/Node.h"

namespace rz::castle {

/// Moves a pet that walks into it, so that nobody dawdles in the part of the strip that no view shows.
class TesPortal : public Component {
public:
    explicit TesPortal(Vec3 destination);

    Vec3 TujuanTransform;
};

/// Knows which pets stand in an area, and keeps the portals at its edges that fit the screen.
class TestKeberadaanPet : public Component {
public:
    explicit TestKeberadaanPet(int areaIndex);

    std::vector<Ref<Node>> listInjakArea;

private:
    void start() override;
    Node& addPortals(std::string name, int areaIndex, float portalX, float arrivalX);

    Ref<Node> Portal169, Portal189;
};

}  // namespace rz::castle
