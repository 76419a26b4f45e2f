#pragma once

#include "minigames/frame/MinigameArea.h"

namespace rz::minigames {

/// How the notice of a score post ends.
struct PostManner {
    bool closes = true;  ///< two seconds after the reply, or after a failed probe
    bool showsNetworkError = false;
};

/// Where the bath, the study and the runner differ within their shared frame.
struct PetGameRules {
    MinigameArea area;
    const char* statName;
    float DetailPetInfo::*stat;
    const char* statIcon;
    float (*experienceFor)(float score);
    bool keepsTopLevelTotals;  ///< also counts in `ScoreMiniGame` and `TotalMiniGamePlayed`
    bool capsBadgeProgress;
    PostManner post;
    const char* buttonSound;
};

const PetGameRules& rulesOf(MinigameArea area);

/// What a finished game adds to the pet's hygiene or happiness.
inline int statGainFor(float score) { return score > 0 ? 10 : 0; }

/// Writes a finished game into the record: totals, badge, experience and stat. Says whether the pet's level rose.
bool recordPetGame(LumoraCastlePlayerData& record, const PetGameRules& rules, int petId, float score);

}  // namespace rz::minigames
