/*
 * Holds what sets the three pet games apart and applies a finished game to the player's record.
 * PetGame takes its entry from rulesOf and later passes it to recordPetGame, which counts the
 * play, then raises the pet's stat and experience. Nothing is saved here; that is left to the
 * caller.
 */
#include "minigames/frame/PetGameRules.h"

#include <algorithm>
#include <cmath>

#include "castle/store/PetExperience.h"

namespace rz::minigames {
namespace {

constexpr float fullStat = 100;

// rulesOf uses the area's number as index, so the entries must stay in the order of the enum.
// Experience differs by game: a score of 7 gives 7 in the bath, 3 in the study and 3.5 in the
// runner.
constexpr PetGameRules allRules[]{
    {.area = MinigameArea::Bath,
     .statName = "Hygiene",
     .stat = &DetailPetInfo::petHygiene,
     .statIcon = "prop/soap",
     .experienceFor = [](float score) { return score; },
     .keepsTopLevelTotals = false,
     .capsBadgeProgress = true,
     .buttonSound = "sound/select"},
    {.area = MinigameArea::Study,
     .statName = "Happiness",
     .stat = &DetailPetInfo::petHappiness,
     .statIcon = "prop/sparkling-heart",
     .experienceFor = [](float score) { return std::trunc(score / 2); },
     .keepsTopLevelTotals = true,
     .capsBadgeProgress = true,
     .post = {.showsNetworkError = true},
     .buttonSound = "sound/card-flip"},
    {.area = MinigameArea::Runner,
     .statName = "Happiness",
     .stat = &DetailPetInfo::petHappiness,
     .statIcon = "prop/sparkling-heart",
     .experienceFor = [](float score) { return score * 0.5f; },
     .keepsTopLevelTotals = true,
     .capsBadgeProgress = false,
     .post = {.closes = false},
     .buttonSound = "sound/select"},
};

void countPlay(LumoraCastlePlayerData& record, const PetGameRules& rules, int score) {
    MiniGameDetail& detail = detailOf(record, rules.area);
    detail.MiniGameScore += score;
    detail.TotalMiniGamePlayed += 1;
    if (rules.keepsTopLevelTotals) {
        record.ScoreMiniGame.at(std::size_t(rules.area)) += score;
        record.TotalMiniGamePlayed.at(std::size_t(rules.area)) += 1;
    }

    PrincessBadgeInfo& badge = badgeOf(record, rules.area);
    // Progress is set from the total each time rather than added to. With a MaxProgress of 5 and 7
    // plays, a capped badge shows 5 and the runner's shows 7.
    badge.currentProgress = detail.TotalMiniGamePlayed;
    if (badge.currentProgress < badge.MaxProgress) return;
    badge.BadgeUnlocked = true;
    if (rules.capsBadgeProgress) badge.currentProgress = badge.MaxProgress;
}

}  // namespace

const PetGameRules& rulesOf(MinigameArea area) { return allRules[int(area)]; }

bool recordPetGame(LumoraCastlePlayerData& record, const PetGameRules& rules, int petId, float score) {
    // Totals take the whole part of the score, while experience is worked out from the full value:
    // 37.8 in the runner adds 37 and 18.9.
    countPlay(record, rules, int(score));
    DetailPetInfo& pet = record.ListDetailPet.at(petId);
    // The stat stops at 100, so a pet at 95 gains 5 of the 10 points. A score of zero adds
    // nothing.
    pet.*rules.stat = std::min(pet.*rules.stat + float(statGainFor(score)), fullStat);
    return castle::gainExperience(pet, rules.experienceFor(score));
}

}  // namespace rz::minigames
