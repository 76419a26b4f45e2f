#pragma once

namespace rz {

/// What a family can reach, with one track standing for each era.
inline constexpr const char* liveScenes[]{
    "Register",
    "PrincessLoadingScene",
    "PrincessChoseCharacterScene",
    "PrincessMainHall",
    "PrincessMiniGameOutdoor",
    "PrincessMiniGameBathroom",
    "PrincessMiniGameStudy",
    "PrincessMiniGameKitchen",
    "PrincessMiniGameFarming",
    "PrincessPetEvolutionScene",
    "PrincessScanMarker",
    "PrincessChampionSelfie",
    "MainMenu",
    "CarScan",
    "PowerUpScan",
    "CharacterCreation",
    "dinoTrack0",
    "presentTrack2",
    "futureTrack4",
    "AfterRace",
    "Champion Selfie",
};

}  // namespace rz
