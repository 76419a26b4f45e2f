#pragma once

#include <algorithm>
#include <vector>

#include "engine/physics/Physics.h"
#include "engine/scene/Node.h"
#include "racing/race/RaceLayers.h"

namespace rz::racing {

/// The queue of cars that wait to be put back. Only one at a time moves to any one checkpoint.
class respawnOrder : public Component {
public:
    void VKT_AddCarToRespawnList(int playerNumber, int checkpoint) { waiting_.push_back({playerNumber, checkpoint}); }
    bool carCanGoToRespawnPosition(int playerNumber) const {
        const auto own = std::ranges::find(waiting_, playerNumber, &Entry::playerNumber);
        return own != waiting_.end() && own == std::ranges::find(waiting_, own->checkpoint, &Entry::checkpoint);
    }
    /// Despite its name: whether another car stands where this lifted one would land.
    static bool carCanRespawn(const Node& car) {
        constexpr Vec3 landingSpot{0.2f, 1, 1};
        return !physics().overlapBox(car.position(), landingSpot, car.rotation(), Layers::of(layer::car)).empty();
    }
    /// The car has landed, and the next for its checkpoint may go.
    void UpdateCarToRespawn(int playerNumber) {
        std::erase_if(waiting_, [&](const Entry& entry) { return entry.playerNumber == playerNumber; });
    }

private:
    struct Entry {
        int playerNumber, checkpoint;
    };
    std::vector<Entry> waiting_;  ///< in order of arrival
};

}  // namespace rz::racing
