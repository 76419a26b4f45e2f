#pragma once

namespace rz {

/// "dinoTrack0" to "futureTrack5", with build numbers from `firstNumber` on.
void addTrackScenes(int firstNumber);

}  // namespace rz
