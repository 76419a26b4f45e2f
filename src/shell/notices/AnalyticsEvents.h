#pragma once

#include <string>

namespace rz {

/// The game's analytics events.
struct AnalyticsEvents {
    static void SendLoginEvent();
    static void SendCompletedRegistration();
    /// For a pet or a car.
    static void SendLevelUp(int level, const std::string& name);
    static void SendBadgeClaim(const std::string& badgeName);
    static void SendRedeemCode(int storeid);
};

}  // namespace rz
