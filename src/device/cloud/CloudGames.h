#pragma once

#include <functional>
#include <optional>

#include "engine/core/Service.h"
#include "engine/routine/Future.h"
#include "engine/storage/Files.h"

namespace rz {

struct CloudPlayer {
    std::string id, email, token;
    RZ_FIELDS(id, email, token)
};

/// A saved game that has been opened.
struct SavedGame {
    std::string name;
};

/// Stands in for a phone's cloud game service: one player, who stays the same from run to run, with named saved games
/// and leaderboard scores. It keeps them in a folder of its own, so they outlast the game's save files.
///
/// Every answer comes on a later frame, and everything but the sign-in fails while nobody is signed in.
class CloudGames : public Service<CloudGames> {
public:
    /// In the folder "cloud" of the profile.
    CloudGames();

    /// Asks whether the player with that e-mail address agrees to sign in. Whoever can draw supplies it; without one,
    /// the answer is no.
    std::function<Future<bool>(const std::string& email)> prompt;
    /// While this is on, every read fails as it would with no connection.
    bool readsFail = false;

    /// Prompts, unless the player has agreed before and not signed out since.
    Task<bool> signIn();
    void signOut();
    /// Empty while nobody is signed in.
    const std::optional<CloudPlayer>& player() const { return player_; }

    /// A name is made of letters, digits, "-" and "_". One that was never committed opens with no bytes.
    Task<std::optional<SavedGame>> open(std::string name);
    Task<std::optional<Bytes>> read(SavedGame game);
    /// `bytes` is a UTF-8 text.
    Task<bool> commit(SavedGame game, Bytes bytes, std::string description);
    Task<bool> remove(SavedGame game);

    /// A leaderboard keeps the player's best score.
    Task<bool> reportScore(std::string leaderboard, std::int64_t score);

private:
    Path fileOf(const SavedGame& game) const { return folder_ / "saves" / (game.name + ".json"); }

    Path folder_;
    std::optional<CloudPlayer> player_;
};

inline CloudGames& cloudGames() { return CloudGames::current(); }

}  // namespace rz
