#pragma once

#include <array>

#include "castle/hall/HallLayout.h"
#include "castle/hall/PrincessMainMenuManager.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider2D.h"

// How everyone in the hall passes the time.
namespace rz::castle::hall {

/// Right (1) or left (-1) one time in four each; otherwise 0, to stand. Those who greet the child in the
/// first area would be gone by the time its pop-ups are closed, so under those everybody stands.
inline int randomHeading() {
    if (hallController().covered()) return 0;
    constexpr std::array headings{1, -1, 0, 0};
    return rng().pick(headings);
}

inline float randomHeadingSeconds() { return float(rng().between(3, 5)); }

/// Turns a walker back at the ends of the strip, also one who sets off outward while still touching the bound.
inline void turnBackAtBounds(Collider2D& body, const Component& walker, int& direction) {
    const auto turn = [&direction](Collider2D& other) {
        if (other.node().tag == tag::bound) direction = other.node().position().x < 0 ? 1 : -1;
    };
    body.triggerEntered.connect(walker, turn);
    body.triggerStayed.connect(walker, turn);
}

/// A trigger that stands on its node's origin.
inline Collider2D& addBody(Node& node, Vec2 size) {
    return node.add<Collider2D>(Box2D{size}, Collider2DOptions{.center = {0, size.y / 2}, .trigger = true});
}

/// A holder for a figure, tipped a little toward the camera so that its shadow and the top of its head show.
inline Node& addStand(Node& parent, Vec3 place, float scale) {
    Node& stand = parent.addChild("Visual", place);
    stand.localRotation = turnAbout(axis::right, -10);
    stand.localScale = Vec3(scale);
    return stand;
}

}  // namespace rz::castle::hall
