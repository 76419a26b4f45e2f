/*
 * Offers one method for each notice in a table read from JSON, and sorts them into two ways of
 * sending, `remind` and `promote`. The table is filled in `awake`; before that the notices are
 * blank and due at once, so nothing should be sent earlier. Everything goes through one service
 * object, which is flushed each frame.
 */
#pragma once

#include "device/notifications/Notifications.h"
#include "engine/scene/Component.h"

namespace rz {

/// Schedules the reminders and event notices of content/shell/notifications.json at every visit of the start scene.
class MobileNotif : public Component {
public:
    // The latest one to wake takes this over from any before it.
    static inline Ref<MobileNotif> instance;

    void ReminderNotificationRegistered() { remind(notices_.registered); }
    void ReminderNotificationunRegistered() { remind(notices_.unregistered); }
    void NotifEvent() { remind(notices_.event); }
    void NotifEvent2() { remind(notices_.event2); }
    /// Cancels everything that is scheduled.
    void CancelNotification();

    // One-off notices for a promotion.
    void NotifMinimarket(DateTime notifTime) { promote(notices_.minimarket, notifTime); }
    void NotifHadiah() { promote(notices_.prize, notices_.prize.dueTime()); }
    void NotifHadiah2() { promote(notices_.prize2, notices_.prize2.dueTime()); }

private:
    struct Notice {
        std::string title, text, channel;
        // Unused by `NotifMinimarket`, whose caller gives the time itself.
        int days = 0;
        // These names are also the keys in the JSON, so renaming a field means changing the table
        // too.
        RZ_FIELDS(title, text, channel, days)

        DateTime dueTime() const;
        // Leaves out the channel, which is handed to the service separately.
        Notification at(DateTime fireTime) const { return {title, text, "icon_1", "icon_0", fireTime}; }
    };
    struct Notices {
        std::map<std::string, NotificationChannel> channels;
        Notice unregistered, registered, event, event2, minimarket, prize, prize2;
        RZ_FIELDS(channels, unregistered, registered, event, event2, minimarket, prize, prize2)
    };

    void awake() override;
    void start() override;
    void lateUpdate() override { service_.flush(); }

    void remind(const Notice& notice);
    void promote(const Notice& notice, DateTime fireTime);

    Notices notices_;
    Notifications service_;
};

}  // namespace rz
