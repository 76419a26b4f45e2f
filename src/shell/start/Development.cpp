/*
 * Runs account calls by hand during development: a check of the parent's name, a login with an
 * account from the settings, and a look at the time on the web. They await the backend without the
 * loading overlay of waitFor(). The first two carry their results to the start screen, while the
 * time is only logged.
 */
#include "engine/storage/Settings.h"
#include "shell/account/LoginState.h"
#include "shell/backend/Addresses.h"
#include "shell/backend/Commands.h"
#include "shell/backend/Fetch.h"
#include "shell/start/RegisterManager.h"

namespace rz {

Routine RegisterManager::CheckParentUname() {
    Label& warning = *screen_->parentPanel->warning;
    screen_->openScene(Panel::ParentName);
    warning.setText(connecting);
    const backend::Reply reply =
        co_await backend::checkParentName(loginState().DataRegister.ParentUserName.value_or("")).send();

    if (reply.networkError()) {
        log::warning("ERROR LOGIN");
        warning.setText(noInternet);
    } else if (reply.says("true")) {
        // CheckSaveGoogle() reads this flag, and registers the record straight away when the cloud
        // holds no save.
        isRegister_ = true;
        screen_->openScene(Panel::ChildForm);
    } else {
        warning.setText(reply.says("Username was exists") ? "USERNAME SUDAH TERDAFTAR. GUANAKAN USERNAME LAIN"
                                                          : noDatabase);
    }
}

Routine RegisterManager::debugLogin() {
    // An empty player id makes the login go out by parent name alone, without an identity.
    const backend::Identity identity{settings().text("development.player_id"),
                                     settings().text("development.identity_token")};
    backend::Request request = backend::login(settings().text("development.parent_name"),
                                              identity.gids.empty() ? std::nullopt : std::optional(identity));
    const backend::Reply reply = co_await request.with("app_version", 2).send();
    const auto sign = reply.says("true") ? reply.as<JsonRespon>() : std::nullopt;
    if (!sign) co_return;

    loginState().sign = sign;
    screen_->worldChoice->greet(sign->data.parent_uname);
    screen_->worldChoice->showReferralCode(sign->data.referral_code);

    // A reference into the record, so names added below are remembered and not announced by the
    // next call.
    std::vector<std::string>& announced = loginState().DataRegister.list_downline;
    std::vector<std::string> joined;
    // emplace_back returns the new element, so one statement puts the name in both lists. With "a"
    // already known, a reply of a, b, b announces b once.
    for (const std::string& name : readable(sign->data.referral.downline))
        if (std::ranges::count(announced, name) == 0) joined.push_back(announced.emplace_back(name));
    if (!joined.empty()) screen_->worldChoice->referrals->showNewlyJoined(joined);
}

Routine RegisterManager::logWebTime() {
    const auto time = co_await backend::fetchWebTime();
    log::info("Time on the web is now: {}", time ? time->format(isoDateTime) : "unknown");
}

}  // namespace rz
