#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Fields.h"
#include "engine/core/Random.h"

namespace rz::bath {

/// Viruses and blades share these numbers: a blade slices only the viruses of its own type.
inline constexpr int typeCount = 5;

struct VirusKind {
    std::string picture, blade;
    Color color;
    int score = 0;
    float maxSpeed = 1;  ///< of its drift, in world units a second
    RZ_FIELDS(picture, blade, color, score, maxSpeed)
};

/// content/castle/bath/rules.json.
struct BathRules {
    int gameSeconds = 60;
    float minCuttingVelocity = 0.1f;
    std::vector<VirusKind> viruses;
    std::string specialPicture;
    int specialType = 0;
    RZ_FIELDS(gameSeconds, minCuttingVelocity, viruses, specialPicture, specialType)
};

/// 0, 1 and 2 for the thirds of the game.
int phaseAt(int secondsLeft, int gameSeconds);
/// The later the phase, the more the viruses are worth.
int drawVirusType(int phase, Random& random);
/// "02 : 05" from a minute up, and plain seconds below.
std::string clockText(int secondsLeft);

}  // namespace rz::bath
