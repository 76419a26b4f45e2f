#pragma once

#include <any>

#include "device/cloud/CloudGames.h"
#include "engine/scene/Component.h"
#include "records/UserSaveData.h"
#include "workshop/account/JsonResponse.h"

namespace rz::workshop {

/// The payloads of `LOAD_SAVEFILE`. A read that failed posts neither.
namespace LoadOutcome {
inline constexpr int read = 1, empty = 2;
}
/// The payloads of `DELETE_SAVEFILE`.
namespace DeleteOutcome {
inline constexpr int deleted = 1, failed = 2;
}

/// A second gateway to the cloud game service, which posts every outcome on the bus. It lives in one scene, and a
/// second one there destroys its node.
class NewGooglePlayData : public Component {
public:
    static inline Ref<NewGooglePlayData> Instance;

    /// The text last read, or the one to commit next.
    std::string JsonSaveString;
    UserSaveData SaveDataFromGoogle;
    JsonResponse::LoginResponse dataLogin;

    void LoginGoogle() { run(signIn()); }
    /// Commits and uploads `JsonSaveString`, or reads the saved game.
    void OpenSave(bool saving) { run(open(saving)); }
    void DeleteSaveFile() { run(remove()); }

    const std::string& GetEmailUser() const { return dataLogin.data.email; }
    const std::string& GetUserKey() const { return dataLogin.data.user_key; }
    const std::string& GetUserGids() const { return dataLogin.data.gids; }
    const std::string& GetUserTokenGoogle() const { return dataLogin.data.userToken; }
    const std::string& GetAccessToken() const { return dataLogin.data.access_token; }
    /// False, and without effect, for a text that is no login reply.
    bool UpdateDataLoginUser(const std::string& text);
    void SetDummyData(std::string gids, std::string tokens, std::string email);

private:
    void awake() override;

    Routine signIn();
    Routine open(bool saving);
    Routine read(SavedGame game);
    Routine commit(SavedGame game, std::string text);
    Routine remove();
    void post(std::string_view message, const std::any& payload);
    void say(std::string line);
};

}  // namespace rz::workshop
