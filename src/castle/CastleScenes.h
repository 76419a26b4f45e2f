#pragma once

#include "shell/scenes/SceneNames.h"

namespace rz::castle {

/// A scene of the castle world: `scenes().add({scene::bath.number, scene::bath.name, buildBathScene})`.
struct CastleScene {
    int number;  ///< the build number, which is also the number of the hall's door to it
    const char* name;
};

namespace scene {
inline constexpr CastleScene loading{1, castleEntryScene.data()};
inline constexpr CastleScene hall{2, "PrincessMainHall"};
inline constexpr CastleScene firstRun{3, "PrincessChoseCharacterScene"};
inline constexpr CastleScene runner{4, "PrincessMiniGameOutdoor"};
inline constexpr CastleScene bath{5, "PrincessMiniGameBathroom"};
inline constexpr CastleScene study{6, "PrincessMiniGameStudy"};
inline constexpr CastleScene kitchen{7, "PrincessMiniGameKitchen"};
inline constexpr CastleScene farm{8, "PrincessMiniGameFarming"};
inline constexpr CastleScene evolution{10, "PrincessPetEvolutionScene"};
inline constexpr CastleScene scan{20, "PrincessScanMarker"};
inline constexpr CastleScene selfie{60, "PrincessChampionSelfie"};
}  // namespace scene

}  // namespace rz::castle
