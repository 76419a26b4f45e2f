/*
 * Works out what a finish is worth and writes it to the store. On a pass, scoreRace moves
 * trackLevel on and lets recordPass keep the better mark and open the next track. The order of its
 * steps matters, since later sums read values that earlier ones change.
 */
#include "racing_ui/result/RaceScore.h"

#include "engine/content/Table.h"

namespace rz::racing {
namespace {

constexpr int experiencePerPoint = 3;

struct PlaceReward {
    int experience = 0, points = 0;
    std::map<std::string, int> eraFactor;
    RZ_FIELDS(experience, points, eraFactor)
};

// A place with stars reads the row at place - 1; all others share the last row.
const PlaceReward& rewardFor(int place) {
    static const auto rewards = loadTable<std::vector<PlaceReward>>("racing/rules/place_rewards");
    return starsForPlace(place) > 0 ? rewards.at(place - 1) : rewards.back();
}

int timeBonus(float seconds) { return seconds < 2 ? 100 : seconds < 3 ? 50 : 25; }

/// For a place that earns stars, once `trackLevel` names the next track.
void recordPass(const Era& era, int place) {
    const int next = SavedScripts::trackLevel, raced = next - 1;
    if (raced >= 0 && raced < Era::tracks && starsForPlace(place) > era.stars(raced))
        (store().*era.starMarks)[raced] = place;

    int& open = store().*era.openTrack;
    if (open < next && open < Era::tracks - 1) open = std::min(next, Era::tracks - 1);
    // The era itself is closed by the scene changer, once its last race is behind the player.
}

}  // namespace

RaceScore scoreRace(const Era* era, int place, float time) {
    const PlaceReward& reward = rewardFor(place);
    int& points = store().jumlahPoint;
    // Taken before this race adds to points. With 40 points, 2.5 seconds and a reward of 20 it is
    // 50 + 3 * 40 + 20 = 190.
    const int experience = timeBonus(time) + experiencePerPoint * points + reward.experience;
    if (starsForPlace(place) > 0) {
        ++SavedScripts::trackLevel;
        SavedScripts::isQualified = true;
        if (era) recordPass(*era, place);
    }
    // After a pass trackLevel is already one higher here, and the era's share is reckoned with
    // that number.
    if (era) points += SavedScripts::trackLevel * reward.eraFactor.at(era->key());
    points += reward.points;
    store().totalScore += points;
    return {place, time, store().packagingYangDidapat, points, float(experience)};
}

std::string F_Timer(float seconds) {
    // Rounding before the split lets it carry: 59.9996 becomes 60000 and reads 1:00, not 59:1000.
    const long milliseconds = std::lround(seconds * 1000.0), whole = milliseconds / 1000;
    return whole >= 60 ? fmt::format("{}:{:02}", whole / 60, whole % 60)
                       : fmt::format("{:02}:{:03}", whole, milliseconds % 1000);
}

}  // namespace rz::racing
