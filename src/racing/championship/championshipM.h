#pragma once

#include "engine/core/Color.h"
#include "engine/core/Fields.h"
#include "engine/scene/Node.h"

namespace rz::racing {

struct _Championship {
    std::string championshipName, championshipIconOn;
    Color color;
    std::vector<std::string> scenesName;  ///< in racing order
    std::vector<int> AI_Difficulty;       ///< by track
    bool UnlockChampionship = true;       ///< open from the start
    RZ_FIELDS(championshipName, championshipIconOn, color, scenesName, AI_Difficulty, UnlockChampionship)
};

struct championshipInventory {
    std::vector<_Championship> listOfChampionship;
    std::vector<int> listPoints;  ///< for each place in a race
    /// A championship that opens also opens its tracks in the other modes.
    bool UnlockTrackInArcadeAndTimeTrial = true;
    RZ_FIELDS(listOfChampionship, listPoints, UnlockTrackInArcadeAndTimeTrial)
};

/// Whether a track scene is open in the arcade and the time trial.
bool isTrackUnlocked(const std::string& scene);
void unlockTrack(const std::string& scene);

/// Runs a championship from track to track, and knows which ones are open. The kit's menu makes it, and it stays until
/// the player leaves for the hub.
class championshipM : public Component {
public:
    static inline Ref<championshipM> instance;

    struct Total {
        int car, points;
    };

    championshipM();

    const championshipInventory champInventory;
    int currentSelectedChampionship = 0, currentTrackInTheList = 0;
    bool b_GlobalSkidMark = true;  ///< read as a race begins

    const _Championship& running() const { return champInventory.listOfChampionship.at(currentSelectedChampionship); }
    bool hasEnded() const { return currentTrackInTheList >= std::ssize(running().scenesName); }
    bool isOpen(int championship) const { return listChampionshipState.at(championship); }
    /// Opens it for good, with its tracks.
    void open(int championship);

    void resetProgress();
    /// Starts the running championship over.
    void VKT_Init_Championship();
    /// Loads its current track.
    void VKT_LoadASceneWhenPlayIsPressed_MainMenu() { run(loadCurrentTrack()); }
    /// Awards the points of a race to the car slots, given in finishing order, and returns the standings.
    std::vector<Total> VKT_CalculateResult(const std::vector<int>& cars);

private:
    void awake() override;
    void start() override { node().keepAcrossScenes(); }

    Routine loadCurrentTrack();
    void VKT_Load_ChampionshipData();
    void VKT_Save_ChampionshipData() const;
    void VKT_UnlockTrackInArcadeAndTimeTrialMode(int championship) const;

    std::vector<bool> listChampionshipState;
    std::vector<int> listScore;  ///< by car slot
};

}  // namespace rz::racing
