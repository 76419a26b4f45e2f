/*
 * Drives the second gateway's sign-in chain by listening on the bus: a handler receives an
 * outcome, starts the next request as a routine, and that request's reply picks the step after it.
 * Cloud work is handed to NewGooglePlayData, whose result returns as another message, while server
 * calls are awaited here. Progress lines from both classes travel as UPDATE_DEBUG_UI and end in
 * onLine, so the label shows whichever came last.
 */
#include "workshop/cloud/DummyOnly.h"

#include "engine/core/Text.h"
#include "workshop/account/ApiConfiguration.h"
#include "workshop/cloud/NewGooglePlayData.h"

namespace rz::workshop {
namespace {

namespace api = ApiConfiguration;

// Dereferences the instance unchecked, so a NewGooglePlayData must have awoken before any step of
// the chain runs.
NewGooglePlayData& gateway() { return *NewGooglePlayData::Instance; }

}  // namespace

void DummyOnly::LoginGoogleButton() { gateway().LoginGoogle(); }

// One list serves both onEnable and onDisable, so a handler added here is also removed again.
std::vector<std::pair<NotificationHandler, std::string_view>> DummyOnly::handlers() {
    return {{{this, &DummyOnly::onSignedIn}, TvMessageCenter::GOOGLE_LOGIN_END},
            {{this, &DummyOnly::onLine}, TvMessageCenter::UPDATE_DEBUG_UI},
            {{this, &DummyOnly::onLoaded}, TvMessageCenter::LOAD_SAVEFILE},
            {{this, &DummyOnly::onDeleted}, TvMessageCenter::DELETE_SAVEFILE}};
}

void DummyOnly::onEnable() {
    for (const auto& [handler, message] : handlers()) bus().AddObserver(handler, message);
}

void DummyOnly::onDisable() {
    for (const auto& [handler, message] : handlers()) bus().RemoveObserver(handler, message);
}

// The e-mail address is stored before checkEmail starts, because that routine reads the member and
// not the message.
void DummyOnly::onSignedIn(const JsonResponse::LoginResponse& login) {
    gids = login.data.gids;
    tokens = login.data.userToken;
    email = login.data.email;
    say("START CHECK EMAIL " + email + " with gids " + gids);
    run(checkEmail());
}

void DummyOnly::onLine(const std::string& line) {
    if (debugUi) debugUi->setText(line);
}

// Empty leads to the server's deletion and read leads to the login. A failed read posts no
// outcome, so the chain halts there without touching the server.
void DummyOnly::onLoaded(int outcome) {
    if (outcome == LoadOutcome::empty) run(deleteOnServer());
    if (outcome == LoadOutcome::read) run(loginOnServer());
}

void DummyOnly::onDeleted(int outcome) {
    if (outcome == DeleteOutcome::failed) say("NO SAVE FILE WAS FOUND...  PROCEED TO NEW REGISTER!");
    if (outcome == DeleteOutcome::deleted) say("SUCCESS DELETED SAVE FILE..  PROCEED TO NEW REGISTER!");
    say("OPEN SCENE REGISTER");
}

// The deletion's result arrives later in onDeleted, which goes on to registration whether or not
// there was a saved game to delete.
void DummyOnly::NewUserRegister(int id) {
    if (id == 0) gateway().DeleteSaveFile();
}

Routine DummyOnly::checkEmail() {
    const std::string outcome = co_await api::CheckEmailUser(email);
    if (outcome == api::code::success) {
        log::info("EMAIL NOT REGISTERED! NEW PLAYER START!");
        say("EMAIL WAS NOT EXIST.. PROCEED TO CHECK SAVEFILE GOOGLE");
        NewUserRegister(0);
    } else if (outcome == api::code::exists) {
        log::info("EMAIL WAS EXIST!!");
        say("USER ALREADY EXIST! LOAD GAME!");
        gateway().OpenSave(false);
    } else {
        say(api::unexpected(outcome));
    }
}

Routine DummyOnly::deleteOnServer() {
    say("NO SAVE FILE WAS FOUND!.. REDIRECTED TO DELETED FILE");
    const auto outcome = co_await api::DeleteSaveFileServer(gateway().GetUserGids(), gateway().GetUserTokenGoogle());
    // An outcome without a value equals neither constant and fails the last test too, so it writes
    // no line.
    if (outcome == api::Deletion::Deleted)
        say("SUCCESS DELETE FILE IN SERVER..  PROCEED TO NEW REGISTER USER");
    else if (outcome == api::Deletion::Refused)
        say("THERE AN ERROR WHEN DELETE SAVE FILE IN SERVER, PLEASE CEK YOUR EMAIL AGAIN WITH API CHECK EMAIL TO MAKE "
            "SURE");
    else if (outcome)
        say("PROBLEM WITH YOUR CONNECTION, PLEASE CHECK YOUR CONNECTION");
}

Routine DummyOnly::loginOnServer() {
    say("Load Save File Complete, Proceed Login to Server");
    const auto reply = co_await api::LoginServer(gateway().GetUserGids(), gateway().GetUserTokenGoogle());
    if (!reply) co_return;
    // The search for ERROR comes first, so that such a reply never reaches UpdateDataLoginUser,
    // which would overwrite the gateway's login data with anything that parses.
    if (contains(*reply, "ERROR") || !gateway().UpdateDataLoginUser(*reply))
        co_return say("ERROR WHEN LOGIN! CANNOT PROCEED TO ASSETBUNDLE SETTING");
    say("Proceed to ASSETBUNDLE SETTING");
    say("OPEN SCENE ASSETBUNDLE!");
}

void DummyOnly::say(std::string line) { bus().PostNotification(TvMessageCenter::UPDATE_DEBUG_UI, this, line); }

}  // namespace rz::workshop
