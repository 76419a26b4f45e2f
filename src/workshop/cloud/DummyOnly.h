#pragma once

#include <utility>
#include <vector>

#include "engine/ui/Label.h"
#include "shell/bus/TvNotificationCenter.h"
#include "workshop/account/JsonResponse.h"

namespace rz::workshop {

/// A debug panel for the second gateway. One sign-in starts a chain, and each step of it writes a line.
///
/// - An e-mail address that the server does not know has its cloud saved game deleted.
/// - A known one with a cloud saved game logs in.
/// - A known one without has the server's saves deleted.
class DummyOnly : public Component {
public:
    /// The identity of the last sign-in.
    std::string gids, tokens, email;
    /// Shows the latest line, if there is one.
    Ref<Label> debugUi;

    void LoginGoogleButton();

private:
    void onEnable() override;
    void onDisable() override;
    std::vector<std::pair<NotificationHandler, std::string_view>> handlers();

    void onSignedIn(const JsonResponse::LoginResponse& login);
    void onLine(const std::string& line);
    void onLoaded(int outcome);
    void onDeleted(int outcome);

    /// With the id 0, clears the way for a new player by deleting the cloud saved game.
    void NewUserRegister(int id);
    Routine checkEmail();
    Routine deleteOnServer();
    Routine loginOnServer();
    void say(std::string line);
};

}  // namespace rz::workshop
