#pragma once

namespace rz {

/// Tells the family, over whatever scene is showing, that the game data could not be fetched and that the game closes.
/// It closes when they have read it, or when the scene is left.
void closeForMissingContent();

}  // namespace rz
