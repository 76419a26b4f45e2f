/*
 * Keeps the card counts in the player's record and writes them as id lists for the backend. A scan
 * moves three things together: the list of different cards, the badge and the counts of that card.
 * The functions change only the record passed in, and adoptDailyCounts() returns whether there is
 * something new to save.
 */
#include "castle/collection/CardCounts.h"

#include "records/Bounds.h"
#include "records/replies/Replies.h"

namespace rz::castle {
namespace {

// Member pointers let cards and packaging share this. Counts of 2, 0 and 1 for ids 3, 5 and 7 give
// "3,7".
template <class Quota>
std::string idsCounted(const std::vector<Quota>& quotas, int Quota::*id, int Quota::*count) {
    std::vector<std::string> ids;
    for (const Quota& quota : quotas)
        if (quota.*count > 0) ids.push_back(std::to_string(quota.*id));
    return join(ids, ",");
}

}  // namespace

void countScan(LumoraCastlePlayerData& record, int markerId) {
    // Ids stay unique here because the list's size is the badge's progress; a second scan of a
    // card must not move it.
    if (std::ranges::count(record.UnlockedCard, markerId) == 0) record.UnlockedCard.push_back(markerId);
    PrincessBadgeInfo& badge = record.badge(CastleBadge::AllCards);
    badge.currentProgress = int(record.UnlockedCard.size());
    // With |= a badge once unlocked stays so, whatever the progress says later.
    badge.BadgeUnlocked |= badge.currentProgress >= record.markerCount;

    // at() throws for an id outside the list, and by then UnlockedCard has changed, so callers
    // must pass a valid id.
    ++record.listMQ.at(markerId).MarkerQuot;
    ++record.listMQ.at(markerId).MarkerQuotaDaily;
}

int cardsOwned(const LumoraCastlePlayerData& record) {
    // Counts from listMQ rather than UnlockedCard, since cards won with a code do not enter the
    // latter.
    return int(std::ranges::count_if(record.listMQ, [](const MarkerQuota& quota) { return quota.MarkerQuot > 0; }));
}

std::string ownedMarkerIds(const LumoraCastlePlayerData& record) {
    return idsCounted(record.listMQ, &MarkerQuota::MarkerID, &MarkerQuota::MarkerQuot);
}

std::string ownedPackagingIds(const LumoraCastlePlayerData& record) {
    return idsCounted(record.listPQ, &PackagingQuota::packagingID, &PackagingQuota::packagingQuot);
}

bool adoptDailyCounts(LumoraCastlePlayerData& record, const backend::Reply& reply) {
    const auto counts = reply.failed() ? std::nullopt : reply.as<JsonMarker>();
    if (!counts) return false;
    // Stops at the shorter list: a reply with 3 entries changes the first 3 cards only. The totals
    // in MarkerQuot are not touched.
    for (std::size_t i = 0; i < std::min(record.listMQ.size(), counts->data.size()); ++i)
        record.listMQ[i].MarkerQuotaDaily = counts->data[i].daily;
    boundNumbers(record.listMQ);
    return true;
}

}  // namespace rz::castle
