#pragma once

#include <optional>

#include "engine/core/DateTime.h"
#include "engine/core/Service.h"
#include "records/RegisteredClass.h"
#include "records/replies/JsonRespon.h"

namespace rz {

/// Who is playing in this run. The start scene writes it and both worlds read it.
class LoginState : public Service<LoginState> {
public:
    /// The account as this device knows it.
    RegisteredClass DataRegister;
    /// The reply to the last login or registration. A guest has none.
    std::optional<JsonRespon> sign;
    /// The family has logged in, or chosen to play as a guest.
    bool login = false;
    /// The family plays without the cloud game service.
    bool skipGoogle = false;
    /// The server's date and time when the start scene last asked; the earliest date until then.
    DateTime currentDate;
    /// The referral banner has been asked for.
    bool isBanner = false;

    /// What the backend knows of the account; for a guest, empty texts and lists.
    const JsonRespon::Data& account() const {
        static const JsonRespon::Data none;
        return sign ? sign->data : none;
    }
    bool hasAccessToken() const { return !account().access_token.empty(); }
};

inline LoginState& loginState() { return LoginState::current(); }

}  // namespace rz
