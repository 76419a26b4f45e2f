/*
 * Imitates a cloud game account with JSON files in one folder: the player and their consent, the
 * best scores, and one file per saved game. Signing in sets the current player, which the other
 * operations check before touching a file. Each task first waits a frame, so callers get their
 * answers later, as from a real service.
 */
#include "device/cloud/CloudGames.h"

#include <algorithm>
#include <random>

#include "engine/core/Digest.h"
#include "engine/storage/Folders.h"
#include "engine/storage/JsonFile.h"
#include "engine/storage/Written.h"

namespace rz {
namespace {

constexpr std::string_view accountFile = "account.json", scoresFile = "scores.json";

struct Account {
    CloudPlayer player;
    bool agreed = false;
    RZ_FIELDS(player, agreed)
};

struct StoredGame {
    std::string description;
    Bytes content;
    RZ_FIELDS(description, content)
};

/// Not from the game's own random numbers: two families that play with one seed are still two players.
CloudPlayer newPlayer() {
    std::random_device entropy;
    // Each number is padded to ten digits, enough for the largest 32-bit value, so an id is "g"
    // and twenty digits.
    const std::string id = fmt::format("g{:010}{:010}", entropy(), entropy());
    const std::string secret = fmt::format("{} {} {} {}", entropy(), entropy(), entropy(), entropy());
    return {.id = id, .email = id + "@keluarga.example", .token = sha256(secret)};
}

// The name becomes a file name, so dots and slashes are refused and it cannot lead to another
// folder.
bool isPlainName(std::string_view name) {
    return !name.empty() &&
           std::ranges::all_of(name, [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '_'; });
}

}  // namespace

CloudGames::CloudGames() : folder_(folders().data / "cloud") {}

Task<bool> CloudGames::signIn() {
    co_await nextFrame();
    auto account = loadJsonFile<Account>(folder_ / accountFile);
    if (account.player.id.empty()) account.player = newPlayer();
    if (!account.agreed) {
        if (!prompt) co_return false;
        account.agreed = co_await prompt(account.player.email);
        // The account is written even after a refusal, so the next prompt shows the same address.
        // Agreement that cannot be stored does not sign the player in.
        if (!co_await written(saveJsonFile(folder_ / accountFile, account)) || !account.agreed) co_return false;
    }
    player_ = account.player;
    co_return true;
}

void CloudGames::signOut() {
    // Keeps the identity but withdraws consent, so the next sign-in prompts the same player.
    if (player_) saveJsonFile(folder_ / accountFile, Account{.player = *player_, .agreed = false});
    player_.reset();
}

Task<std::optional<SavedGame>> CloudGames::open(std::string name) {
    co_await nextFrame();
    if (!player_ || !isPlainName(name)) co_return std::nullopt;
    co_return SavedGame{name};
}

Task<std::optional<Bytes>> CloudGames::read(SavedGame game) {
    co_await nextFrame();
    if (!player_ || readsFail) co_return std::nullopt;
    // Pending writes are finished first, so that a read sees the latest commit.
    awaitWrites(fileOf(game));
    // A missing file is a new game and gives empty bytes; a failed check or unreadable content
    // gives no value.
    if (std::error_code error; !std::filesystem::exists(fileOf(game), error) && !error) co_return Bytes{};
    const auto stored = tryFromJson<StoredGame>(readFile(fileOf(game)).value_or(""));
    if (!stored) co_return std::nullopt;
    co_return stored->content;
}

Task<bool> CloudGames::commit(SavedGame game, Bytes bytes, std::string description) {
    co_await nextFrame();
    // While nobody is signed in, the right side is not evaluated and nothing is written.
    co_return player_&& co_await written(saveJsonFile(fileOf(game), StoredGame{description, bytes}));
}

Task<bool> CloudGames::remove(SavedGame game) {
    co_await nextFrame();
    if (!player_) co_return false;
    awaitWrites(fileOf(game));
    std::error_code error;
    std::filesystem::remove(fileOf(game), error);
    // Removing a game that has no file is not an error and answers true.
    co_return !error;
}

Task<bool> CloudGames::reportScore(std::string leaderboard, std::int64_t score) {
    co_await nextFrame();
    if (!player_) co_return false;
    auto best = loadJsonFile<std::map<std::string, std::int64_t>>(folder_ / scoresFile);
    // Inserts the score only for a new leaderboard and otherwise finds the stored one: with 120
    // kept, a report of 90 leaves 120.
    std::int64_t& kept = best.try_emplace(leaderboard, score).first->second;
    kept = std::max(kept, score);
    co_return co_await written(saveJsonFile(folder_ / scoresFile, best));
}

}  // namespace rz
