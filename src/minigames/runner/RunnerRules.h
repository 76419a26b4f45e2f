/*
 * Gathers the runner's shared constants and the plain structs that hold its rules. Each struct
 * names its members a second time in RZ_FIELDS, so a renamed member has to change in both places.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Fields.h"

namespace rz::runner {

// Turns world units into canvas units: a platform with a width of 3 spans 180.
inline constexpr float canvasUnitsPerUnit = 60;
inline constexpr int groundLayer = 8;

namespace tag {
inline constexpr const char *coin = "Coin", *checkPoint = "CheckPoint", *death = "Death";
}

struct PlatformKind {
    std::string picture;
    float width = 0;
    RZ_FIELDS(picture, width)
};

/// content/castle/runner/rules.json. Lengths are in world units.
struct RunnerRules {
    // Until values are loaded, gravity has its plain scale of 1 and the other two are zero.
    float jumpForce = 0, gravityScale = 1, groundCheckRadius = 0;
    std::vector<PlatformKind> platforms;
    int pooledAmount = 0;
    float distanceWidthMin = 0, distanceWidthMax = 0;
    float minHeight = 0, maxHeight = 0, maxHeightChange = 0;
    float randomCoinThreshold = 0, distanceBetweenCoin = 0;
    std::vector<std::string> coinPictures;
    float goalCoin = 1;  ///< the score that fills the bar
    RZ_FIELDS(jumpForce, gravityScale, groundCheckRadius, platforms, pooledAmount, distanceWidthMin, distanceWidthMax,
              minHeight, maxHeight, maxHeightChange, randomCoinThreshold, distanceBetweenCoin, coinPictures, goalCoin)
};

}  // namespace rz::runner
