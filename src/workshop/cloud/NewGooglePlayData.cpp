/*
 * Turns cloud operations into bus messages: each public call starts a routine, which writes
 * progress lines and posts an outcome for listeners such as DummyOnly. Sign-in fills dataLogin,
 * whose fields then identify the player in server requests, and a login reply from the server can
 * replace it whole. JsonSaveString carries text both ways, filled by a read and emptied by a
 * commit.
 */
#include "workshop/cloud/NewGooglePlayData.h"

#include "engine/core/Json.h"
#include "engine/scene/Node.h"
#include "shell/bus/TvNotificationCenter.h"
#include "workshop/account/ApiConfiguration.h"
#include "workshop/cloud/RegistSave.h"

namespace rz::workshop {

using namespace TvMessageCenter;

void NewGooglePlayData::awake() {
    if (Instance) return node().destroy();
    Instance = this;
}

bool NewGooglePlayData::UpdateDataLoginUser(const std::string& text) {
    const auto reply = tryFromJson<JsonResponse::LoginResponse>(text);
    if (reply) dataLogin = *reply;
    return reply.has_value();
}

void NewGooglePlayData::SetDummyData(std::string gids, std::string tokens, std::string email) {
    // Assigns the whole data record, so the fields not named here, such as user_key and
    // access_token, fall back to their defaults until a server login brings them.
    dataLogin.data = {.gids = std::move(gids), .email = std::move(email), .userToken = std::move(tokens)};
}

Routine NewGooglePlayData::signIn() {
    // Posts no GOOGLE_LOGIN_END, so signing in twice does not start the listeners' chain again.
    if (cloudGames().player()) co_return say("USER ALREADY LOGIN!");
    say("START LOGIN!");
    if (!co_await cloudGames().signIn()) co_return;
    const CloudPlayer& player = *cloudGames().player();
    SetDummyData(player.id, player.token, player.email);
    post(GOOGLE_LOGIN_END, dataLogin);
}

Routine NewGooglePlayData::open(bool saving) {
    if (!cloudGames().player()) {
        log::info("You not login google!");
        co_return say("Not Login google cannot Load File");
    }
    // Taken before the wait: a commit that ends meanwhile empties the member, and that must not reach the saves.
    const std::string text = JsonSaveString;
    if (const auto game = co_await RegistSave::open()) co_await (saving ? commit(*game, text) : read(*game));
}

Routine NewGooglePlayData::read(SavedGame game) {
    say("Start Load File From google");
    const std::optional<Bytes> bytes = co_await cloudGames().read(game);
    if (bytes && bytes->empty()) co_return post(LOAD_SAVEFILE, LoadOutcome::empty);

    // A failure must not pass for an empty save: whoever hears of one deletes the server's copy.
    JsonSaveString = RegistSave::asAscii(bytes.value_or(""));
    const auto save = tryFromJson<UserSaveData>(JsonSaveString);
    if (!save) co_return say("Load File Failed");
    // Stored before the message goes out, so that a listener to LOAD_SAVEFILE finds the new data.
    // Text that does not parse has left earlier and keeps the previous record.
    SaveDataFromGoogle = *save;
    post(LOAD_SAVEFILE, LoadOutcome::read);
    say("Load File Complete");
}

Routine NewGooglePlayData::commit(SavedGame game, std::string text) {
    co_await RegistSave::commit(game, text);
    // The upload starts whatever became of the cloud commit, whose result is merely logged, and it
    // is not waited for. It sends the text as given, without the ASCII replacement.
    run(ApiConfiguration::UploadFileSave(GetUserKey(), text));
    JsonSaveString.clear();
}

Routine NewGooglePlayData::remove() {
    say("START DELETE SAVE FILE");
    // False covers both a saved game that could not be opened and one that could not be deleted.
    const bool deleted = co_await RegistSave::remove();
    say(deleted ? "DELETE SAVE FILE COMPLETED" : "DELETE SAVE FILE FAILED");
    post(DELETE_SAVEFILE, deleted ? DeleteOutcome::deleted : DeleteOutcome::failed);
}

void NewGooglePlayData::post(std::string_view message, const std::any& payload) {
    bus().PostNotification(message, this, payload);
}

void NewGooglePlayData::say(std::string line) { post(UPDATE_DEBUG_UI, line); }

}  // namespace rz::workshop
