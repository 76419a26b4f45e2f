/*
 * Runs sign-in, scores and the saved game as routines started from plain calls, so callers return
 * at once and learn the result from the log or the public members. Whether someone is signed in is
 * asked of the cloud service each time, not stored here.
 */
#include "workshop/cloud/GooglePlayData.h"

#include "engine/core/Json.h"
#include "engine/scene/Node.h"
#include "workshop/cloud/RegistSave.h"

namespace rz::workshop {

void GooglePlayData::awake() {
    if (Instance) return;
    Instance = this;
    node().keepAcrossScenes();
}

void GooglePlayData::LoginGooglePlay(bool login) {
    if (login) {
        run(signIn());
        return;
    }
    cloudGames().signOut();
    log::info("You already signout game!");
}

// Someone already signed in and someone newly signed in both reach the last line. A failure leaves
// earlier, so the player dereferenced there exists.
Routine GooglePlayData::signIn() {
    log::info("Wait for login process complete!");
    if (isLoginGoogle())
        log::info("Already login google!");
    else if (co_await cloudGames().signIn())
        log::info("succesfully Login!");
    else
        co_return log::warning("There's an error when login");
    log::info("Local user's email is {}", cloudGames().player()->email);
}

void GooglePlayData::PostToLeaderboard(std::int64_t score, std::string idLeaderboard) {
    if (isLoginGoogle()) run(report(score, std::move(idLeaderboard)));
}

Routine GooglePlayData::report(std::int64_t score, std::string leaderboard) {
    if (co_await cloudGames().reportScore(leaderboard, score))
        log::info("Succesfully post score to google with score = {}", score);
    else
        log::warning("Your score = {} could not be stored on google!", score);
}

Routine GooglePlayData::open(bool saving) {
    if (!isLoginGoogle()) co_return log::info("You not login google!");
    // JsonSaveString is copied for the commit once the saved game has opened, not when OpenSave is
    // called.
    if (const auto game = co_await RegistSave::open())
        co_await (saving ? RegistSave::commit(*game, JsonSaveString) : read(*game));
}

Routine GooglePlayData::read(SavedGame game) {
    const std::optional<Bytes> bytes = co_await cloudGames().read(game);
    JsonSaveString = RegistSave::asAscii(bytes.value_or(""));
    // A failed read has emptied the text by now but leaves LoadSaveFile and playerData alone. An
    // empty saved game goes on and counts as a successful read.
    if (!bytes) co_return;
    LoadSaveFile = true;
    log::debug("jsondata = {}", JsonSaveString);
    playerData = tryFromJson<VrumboPlayerData>(JsonSaveString);
}

Routine GooglePlayData::remove() {
    if (!co_await RegistSave::remove()) log::warning("Error When Load SaveFile");
}

}  // namespace rz::workshop
