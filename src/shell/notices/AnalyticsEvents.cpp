/*
 * Gives each happening in the game its event name and parameters, and passes them to `sendEvent`.
 */
#include "shell/notices/AnalyticsEvents.h"

#include "device/analytics/Analytics.h"

namespace rz {

using analytics::sendEvent;

void AnalyticsEvents::SendLoginEvent() { sendEvent("af_login"); }

void AnalyticsEvents::SendCompletedRegistration() {
    sendEvent("af_complete_registration", {{"af_registration_method", "Google"}});
}

void AnalyticsEvents::SendLevelUp(int level, const std::string& name) {
    // Parameter values are text, so level 7 goes out as "7".
    sendEvent("af_level_achieved", {{"af_name", name}, {"af_level", std::to_string(level)}});
}

void AnalyticsEvents::SendBadgeClaim(const std::string& badgeName) {
    sendEvent("bonus_claimed", {{"badge_type", badgeName}});
}

// Shares its event name with the badge claim; only the parameter tells them apart. Here 0 gives
// "Belanji" and any other id "Warungo".
void AnalyticsEvents::SendRedeemCode(int storeid) {
    sendEvent("bonus_claimed", {{"store_type", storeid != 0 ? "Warungo" : "Belanji"}});
}

}  // namespace rz
