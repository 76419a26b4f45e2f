#pragma once

#include "engine/scene/Node.h"
#include "records/racing/TrackData.h"

namespace rz::racing {

enum class gType {
    Standart,          ///< one direction everywhere: from the scene's origin toward the source
    Faux,              ///< toward the source
    FauxWithRotation,  ///< the same, and it turns a car's right side away from the source
};

/// The source of a loop's gravity. It stands in the loop's centre.
class cupgManager : public Component {
public:
    cupgManager(const LoopZone& loop, float gravity) : loop(loop), gravity(gravity) {}

    const LoopZone& loop;
    gType gravityType = gType::Faux;
    float gravity;  ///< negative pushes away

    Vec3 gDir() const { return node().position(); }
};

}  // namespace rz::racing
