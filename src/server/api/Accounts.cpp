/*
 * Creates family accounts, logs them in and tells the game whether a name or email is free. A
 * request finds its account by parent name or by the identity in `gids`, and an id of 0 means
 * there is none. An account without a child is unfinished: `upgrade` can leave one behind, and
 * `registerFamily` later fills it in. Refusals are thrown, so an account written earlier in the
 * same command is undone.
 */
#include "server/api/Accounts.h"

#include <algorithm>

#include "engine/core/Text.h"
#include "server/api/Keys.h"
#include "server/api/Profile.h"

namespace rz::server {
namespace {

/// What the game sends when it knows no parent name.
const std::string noParent = "noparent";
// Doubles as a phrase that `plainText` rejects, since a family's name holding it would make a
// login reply read like this refusal.
const std::string mustUpdate = "Please update latest version";

/// A text that comes back in login replies, also in those of other families.
std::string plainText(const Call& call, std::string_view field) {
    const std::string text = call.text(field);
    // The parameter is unsigned so that bytes above 127, as in accented UTF-8 letters, do not turn
    // negative and count as controls.
    const bool hasControls = std::ranges::any_of(text, [](unsigned char c) { return c < ' '; });
    if (hasControls || contains(text, mustUpdate)) throw Refusal{"Error invalid text", Refusal::malformed};
    return text;
}

std::string optionalText(const Call& call, std::string_view field) {
    return call.has(field) ? plainText(call, field) : "";
}
// An empty result means no identity was sent. One that is sent must pass the token check, or the
// command ends.
std::string optionalIdentity(const Call& call) { return call.has("gids") ? provenIdentity(call) : ""; }

void requireCurrentVersion(const Call& call) {
    // Only the major number counts: "2.10.1" is compared as 2. Text that does not parse counts as
    // 0.
    const auto major = parseInt(split(call.text("app_version"), '.').front());
    if (major.value_or(0) < call.rules.oldestAppVersion) throw Refusal{mustUpdate};
}

AccountId withParent(const Call& call, const std::string& parent) {
    return call.db.number("SELECT id FROM accounts WHERE parent = ?1", parent);
}

// Finished accounts sort first, then the highest id. With 3 and 5 finished and 8 unfinished, this
// gives 5. An empty `gids` finds nothing, because it is stored as NULL.
AccountId newestOf(const Call& call, const std::string& gids) {
    return call.db.number("SELECT id FROM accounts WHERE gids = ?1 ORDER BY child IS NULL, id DESC", gids);
}

AccountId create(const Call& call, const std::string& gids) {
    return call.db.number("INSERT INTO accounts (gids, referral_code) VALUES (nullif(?1, ''), ?2) RETURNING id", gids,
                          newReferralCode(call));
}

/// An account without an identity is open to whoever knows its parent name, and takes on the first identity shown.
bool claim(const Call& call, AccountId account, const std::string& gids) {
    // The `coalesce` lets a NULL identity match whatever is shown, while a stored one must be
    // equal. An account holding "A" refuses "B" and also "". Account 0 matches no row, so the
    // result is false.
    return call.db.any(
        "UPDATE accounts SET gids = nullif(?2, '') WHERE id = ?1 AND coalesce(gids, ?2) = ?2 RETURNING id", account,
        gids);
}

/// The account that a registration fills in: a new one, unless the family is completing its own.
AccountId accountToRegister(const Call& call, const std::string& parent, const std::string& gids) {
    const AccountId named = withParent(call, parent);
    if (!named && parent != noParent) {
        // Picks up the unfinished account that `upgrade` made for this identity, so that the
        // family does not end up with two.
        const AccountId begun = call.db.number("SELECT id FROM accounts WHERE gids = ?1 AND child IS NULL", gids);
        return begun ? begun : create(call, gids);
    }
    // The owner may send the registration again, as long as the child is still unset or has the
    // same name. For `noParent` the id is 0 here, which matches no row, so that name is refused.
    const bool sameIdentity =
        call.db.any("SELECT 1 FROM accounts WHERE id = ?1 AND gids = ?2 AND coalesce(child, ?3) = ?3", named, gids,
                    call.text("user_name"));
    // The game asks again for a missing province, and sends the answer without the identity.
    const bool addsProvince =
        call.has("propinsi") &&
        call.db.any("SELECT 1 FROM accounts WHERE id = ?1 AND province = '' AND child = ?2 AND birthday = ?3", named,
                    call.text("user_name"), call.text("birthday"));
    if (!sameIdentity && !addsProvince) throw Refusal{"Parent was exists"};
    return named;
}

// The inviter must be a finished account other than this one. The first upline stays: a later
// valid code changes nothing, but an unknown code still refuses the whole registration.
void linkUpline(const Call& call, AccountId account) {
    if (!call.has("upline_code")) return;
    const AccountId upline =
        call.db.number("SELECT id FROM accounts WHERE referral_code = ?1 AND id <> ?2 AND child NOT NULL",
                       normalisedCode(call.text("upline_code")), account);
    if (!upline) throw Refusal{"Invalid referral id"};
    call.db.run("UPDATE accounts SET upline = ?2 WHERE id = ?1 AND upline IS NULL", account, upline);
}

AccountId known(AccountId account) {
    if (!account) throw Refusal{"Invalid credentials"};
    return account;
}

}  // namespace

Json registerFamily(const Call& call) {
    const std::string parent = plainText(call, "parent_uname"), child = plainText(call, "user_name");
    const AccountId account = accountToRegister(call, parent, optionalIdentity(call));
    // The account may already exist by now, so its own id is left out, or sending the same child
    // name again would be refused as a duplicate.
    if (call.db.any("SELECT 1 FROM accounts WHERE child = ?1 AND id <> ?2", child, account))
        throw Refusal{"Username was exists"};
    linkUpline(call, account);
    call.db.run("UPDATE accounts SET parent = ?2, child = ?3, birthday = ?4, gender = ?5, province = ?6 WHERE id = ?1",
                account, parent, child, plainText(call, "birthday"), optionalText(call, "gender"),
                optionalText(call, "propinsi"));
    return success("Successfully register", fullProfile(call, account));
}

Json upgrade(const Call& call) {
    // Checked here so that a missing identity gets this answer and not the malformed request that
    // `text` would throw.
    if (!call.has("gids")) throw Refusal{"Invalid credentials"};
    const std::string gids = provenIdentity(call), parent = optionalText(call, "parent_uname");
    const AccountId named = withParent(call, parent);
    // A known parent name must accept this identity, and `claim` binds it in the same step.
    // Without such a name, the identity must not have an account yet, finished or not.
    if (named ? !claim(call, named, gids) : newestOf(call, gids)) throw Refusal{"Username was exists"};
    // A guest has no account yet. The login that follows finds this one unfinished, and the game asks for the rest.
    if (!named)
        call.db.run("UPDATE accounts SET parent = nullif(?2, '') WHERE id = ?1", create(call, gids),
                    parent == noParent ? "" : parent);
    return success("Successfully register");
}

Json login(const Call& call) {
    requireCurrentVersion(call);
    const std::string gids = optionalIdentity(call);
    const AccountId named = withParent(call, call.text("parent_uname"));
    // The named account wins if it accepts the identity. Otherwise, as for a guest who sends
    // `noParent`, the identity's own newest account is opened, and without one the login is
    // refused.
    return success("Welcome back", fullProfile(call, claim(call, named, gids) ? named : known(newestOf(call, gids))));
}

Json loginByIdentity(const Call& call) {
    return success("Welcome back", shortProfile(call, known(newestOf(call, provenIdentity(call)))));
}

Json testLogin(const Call& call) {
    // `known` has to come first: an unknown name and an unknown key both give 0 and would
    // otherwise compare as equal.
    if (known(withParent(call, call.text("username"))) != findByKey(call, call.text("password")))
        throw Refusal{"Invalid credentials"};
    return success("Welcome back");
}

Json checkParentName(const Call& call) {
    const std::string parent = call.text("parent_uname");
    // The placeholder counts as taken, so that no family picks it as its real name.
    if (parent == noParent || withParent(call, parent)) throw Refusal{"Username was exists"};
    return success("Username was unique");
}

Json checkEmail(const Call& call) {
    // The part before '@' is tried as an identity, and the address is rebuilt from it. An address
    // that differs from the rebuilt one cannot belong to an account here, so it counts as unique.
    const std::string email = call.text("email"), gids = split(email, '@').front();
    if (emailOf(gids) == email && newestOf(call, gids)) throw Refusal{"Email was exist"};
    return success("Email was unique");
}

}  // namespace rz::server
