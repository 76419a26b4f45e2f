/*
 * Works out the game's phase, the virus type to draw in it and the clock's text.
 */
#include "minigames/bath/BathRules.h"

#include <fmt/format.h>

namespace rz::bath {

int phaseAt(int secondsLeft, int gameSeconds) {
    // Of 60 seconds, 41 is still phase 0, 40 begins phase 1 and 20 begins phase 2.
    if (secondsLeft > 2 * gameSeconds / 3) return 0;
    return secondsLeft > gameSeconds / 3 ? 1 : 2;
}

int drawVirusType(int phase, Random& random) {
    if (phase < 2) return random.below(phase + 2);
    // Gives types 1 to 4, with 4 twice as likely as each other one, since a draw of 5 is capped to
    // it.
    return std::min(random.below(typeCount) + 1, typeCount - 1);
}

std::string clockText(int secondsLeft) {
    if (secondsLeft < 60) return std::to_string(secondsLeft);
    return fmt::format("{:02} : {:02}", secondsLeft / 60, secondsLeft % 60);
}

}  // namespace rz::bath
