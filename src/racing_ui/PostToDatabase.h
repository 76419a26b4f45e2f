#pragma once

#include <optional>

#include "engine/routine/Task.h"
#include "records/replies/Leaderboards.h"
#include "shell/backend/Commands.h"

// The racing screens' dealings with the backend. The caller runs each on its own component. The uploads that have no
// screen (the save, the markers, a car's level) are the store's.
namespace rz::racing::PostToDatabase {

/// What came of a receipt code, ready to be shown.
struct Redemption {
    bool succeeded = false;
    std::string headline;
    std::string detail;         ///< the bonus points, if that is what it gave
    std::optional<int> marker;  ///< the card that the store now holds
};

/// Belanji's receipts carry a transaction number, and Warungo's do not.
Task<Redemption> PostKodeUnik(backend::Receipt receipt);
inline Task<Redemption> PostKodeUnikBelanji(std::string kodeTransaksi, std::string kodeUnik) {
    return PostKodeUnik({std::move(kodeUnik), std::move(kodeTransaksi)});
}
inline Task<Redemption> PostKodeUnikWarungo(std::string kodeUnik) { return PostKodeUnik({std::move(kodeUnik)}); }
/// Reports in the screen's `popupPostScore`.
Routine PostScore(int area_id, int score);
/// Claims a badge's reward, and on success marks the badge claimed in the store.
Task<bool> PostBadge(int badge);
/// Empty when the board could not be had.
Task<std::optional<JsonLeaderBoard>> GetLeaderBoard(backend::Board kategori);

}  // namespace rz::racing::PostToDatabase
