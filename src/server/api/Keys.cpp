/*
 * Issues login keys, finds the account that a key opens, and checks a player's identity. Keys and
 * tokens are stored as digests, so a lookup hashes what the form sends and compares that. The
 * plain keys exist only in the reply to the login that made them.
 */
#include "server/api/Keys.h"

#include "engine/core/Digest.h"
#include "engine/core/Text.h"

namespace rz::server {
namespace {

constexpr int keyLength = 48, referralCodeLength = 6, loginsKept = 16;
constexpr std::size_t longestIdentityToken = 4096;
// No I, O, 0 or 1, which a family would mistype. 32 letters, so that each is equally likely.
constexpr std::string_view alphabet = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";

AccountId required(AccountId account) {
    if (!account) throw Refusal{"Invalid key", Refusal::notAllowed};
    return account;
}

}  // namespace

Keys issueKeys(const Call& call, AccountId account) {
    const Keys keys{call.draws.text(keyLength, alphabet), call.draws.text(keyLength, alphabet)};
    call.db.run("INSERT INTO logins (account, key_digest, token_digest) VALUES (?1, ?2, ?3)", account,
                sha256(keys.userKey), sha256(keys.accessToken));
    // Sorted from the newest, the first 16 logins are skipped and the rest deleted, so a 17th
    // login ends the oldest one. LIMIT -1 means no limit, which SQLite needs before an OFFSET.
    call.db.run(
        "DELETE FROM logins WHERE id IN (SELECT id FROM logins WHERE account = ?1 ORDER BY id DESC LIMIT -1 OFFSET ?2)",
        account, loginsKept);
    return keys;
}

AccountId findByKey(const Call& call, const std::string& userKey) {
    return call.db.number("SELECT account FROM logins WHERE key_digest = ?1", sha256(userKey));
}

AccountId keyedAccount(const Call& call) { return required(findByKey(call, call.text("user_key"))); }

AccountId scoringAccount(const Call& call) {
    return required(call.db.number("SELECT account FROM logins WHERE token_digest = ?1", sha256(call.text("tokens"))));
}

std::string provenIdentity(const Call& call) {
    const std::string gids = call.text("gids"), digest = sha256(call.text("tokens", longestIdentityToken));
    // The insert takes effect only for a player not seen before. The query after it then accepts
    // the first token and refuses a different one.
    call.db.run("INSERT OR IGNORE INTO identities VALUES (?1, ?2)", gids, digest);
    if (!call.db.any("SELECT 1 FROM identities WHERE gids = ?1 AND token_digest = ?2", gids, digest))
        throw Refusal{"Invalid credentials"};
    return gids;
}

std::string emailOf(const std::string& gids) { return gids.empty() ? "" : gids + "@keluarga.example"; }

std::string newReferralCode(const Call& call) {
    std::string code;
    // Draws again while the code is taken, since a code must lead to a single inviter.
    do code = call.draws.text(referralCodeLength, alphabet);
    while (call.db.any("SELECT 1 FROM accounts WHERE referral_code = ?1", code));
    return code;
}

std::string normalisedCode(std::string_view typed) {
    std::string code(trimmed(typed));
    // The cast matters because `toupper` is undefined for negative values, which bytes above 127
    // can be.
    for (char& c : code) c = char(std::toupper(static_cast<unsigned char>(c)));
    return code;
}

}  // namespace rz::server
