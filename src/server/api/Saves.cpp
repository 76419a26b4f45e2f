/*
 * Keeps one JSON save for each account and world, and returns or deletes it on request. Upload and
 * download find the account by its key and touch one world; deletion goes by the proven identity
 * and clears both.
 */
#include "server/api/Saves.h"

#include "server/api/Keys.h"

namespace rz::server {

constexpr std::size_t longestSave = 512 << 10;

Json uploadSave(const Call& call) {
    const AccountId account = keyedAccount(call);
    const std::string save = call.text("user_data", longestSave);
    // Parsed only to refuse what is not JSON; the text itself is stored as it came.
    if (!Json::tryParse(save)) throw Refusal{"Error invalid save", Refusal::malformed};
    call.db.run("INSERT OR REPLACE INTO saves VALUES (?1, ?2, ?3)", account, call.world, save);
    return success("Successfully saved data");
}

Json downloadSave(const Call& call) {
    const auto rows =
        call.db.run("SELECT json FROM saves WHERE account = ?1 AND world = ?2", keyedAccount(call), call.world);
    // Having no save yet is a success with an empty text.
    return success("Save data", Json::object({{"user_data", rows.empty() ? "" : rows.front().text(0)}}));
}

Json deleteSaves(const Call& call) {
    // Having none to delete is no refusal: a new family asks for this before it registers.
    call.db.run("DELETE FROM saves WHERE account IN (SELECT id FROM accounts WHERE gids = ?1)", provenIdentity(call));
    return success("Successfully deleted data");
}

}  // namespace rz::server
