#pragma once

namespace rz {

/// Tells the family, over whatever scene is showing, that the game data could not be fetched and that the game closes.
/// It closes when they close the notice, when the scene is left, or by itself once they have had time to read it.
void closeForMissingContent();

}  // namespace rz
