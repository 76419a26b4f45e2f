/*
 * Lists the pets inside an area and carries those that reach its edge over to the neighbouring
 * one. Both portal sets are built up front, and start activates the one that fits the screen, or
 * neither.
 */
#include "castle/hall/TestKeberadaanPet.h"

#include "castle/hall/HallLayout.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Screen.h"

namespace rz::castle {
namespace {

constexpr float triggerHeight = 12;

Collider2D& addTrigger(Node& node, float width) {
    return node.add<Collider2D>(Box2D{{width, triggerHeight}}, Collider2DOptions{.trigger = true});
}

bool isPet(const Collider2D& collider) { return collider.node().tag == hall::tag::pet; }

}  // namespace

TesPortal::TesPortal(Vec3 destination) : TujuanTransform(destination) {
    addTrigger(node(), 0.1f).triggerEntered.connect(*this, [this](Collider2D& other) {
        if (!isPet(other)) return;
        other.node().setPosition({TujuanTransform.x, hall::petFloor, other.node().position().z});
    });
}

TestKeberadaanPet::TestKeberadaanPet(int areaIndex)
    : Portal169(addPortals("Portal169", areaIndex, 10.9f, 9.9f)),
      Portal189(addPortals("Portal189", areaIndex, 11.5f, 10.5f)) {
    Collider2D& floor = addTrigger(node(), hall::areaWidth);
    floor.triggerEntered.connect(*this, [this](Collider2D& other) {
        if (isPet(other)) listInjakArea.emplace_back(other.node());
    });
    // Needs no check for pets: erasing a node that isn't listed changes nothing.
    floor.triggerLeft.connect(*this, [this](Collider2D& other) { std::erase(listInjakArea, &other.node()); });
}

Node& TestKeberadaanPet::addPortals(std::string name, int areaIndex, float portalX, float arrivalX) {
    Node& portals = node().addChild(std::move(name));
    for (const int side : {-1, 1}) {
        const int neighbour = areaIndex + side;
        if (neighbour < 0 || neighbour >= hall::areaCount) continue;
        // Going right from area 0 with 10.9 and 9.9, a pet lands 9.9 left of area 1's centre, one
        // unit inside that area's own portal, so it isn't sent straight back.
        const Vec3 arrival{float(neighbour) * hall::areaWidth - float(side) * arrivalX, 0, 0};
        portals.make<TesPortal>("Portal", arrival).node().localPosition.x = float(side) * portalX;
    }
    return portals;
}

void TestKeberadaanPet::start() {
    const float aspect = screen().size().x / screen().size().y;
    // 16:9 (1.78) takes the first set and 2.1 the second; from 2.22 on both are off and pets walk
    // the whole strip.
    Portal169->setActive(aspect < 2);
    Portal189->setActive(aspect >= 2 && aspect < 2.22f);
}

}  // namespace rz::castle
