#pragma once

#include "engine/scene/World.h"

namespace rz::castle {

/// What the castle's scenes remember of each other until the app is closed.
struct CastleVisit : Component {
    int SelectedPrincessInt = 0;
    int LastViewed = 0;                 ///< the area in which the hall opens
    bool isBanner = false;              ///< the castle's banner has been asked for
    bool bannerPemenangMuncul = false;  ///< last month's winners have been shown
    int SelectedEvolvePet = 0;
    bool evolutionPutOff = false;  ///< the family has answered "later" to a pet that is ready to grow up
};

inline CastleVisit& visit() {
    auto* kept = world().kept().findBelow<CastleVisit>();
    return kept ? *kept : world().kept().make<CastleVisit>("CastleVisit");
}

}  // namespace rz::castle
