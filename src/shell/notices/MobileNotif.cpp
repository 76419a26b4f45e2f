/*
 * Loads the table of notices on waking, then sends the standing ones on starting: one of two
 * reminders, chosen by the "register" pref, and both event notices. `remind` and `promote` each
 * send a notification first and then ask the service for its status, which decides what follows.
 */
#include "shell/notices/MobileNotif.h"

#include "engine/content/Table.h"
#include "engine/core/Time.h"
#include "engine/storage/Prefs.h"

namespace rz {
namespace {

const std::string reminderChannel = "channel_id";

}  // namespace

// Counted from the moment of the call, not from a fixed date: with `days` at 2, a call on Monday
// at 10:00 is due on Wednesday at 10:00.
DateTime MobileNotif::Notice::dueTime() const { return wallClock().now().plusDays(days); }

void MobileNotif::awake() {
    instance = this;
    notices_ = loadTable<Notices>("shell/notifications");
}

void MobileNotif::start() {
    // Channels are registered before the first send that names them.
    for (const auto& [id, channel] : notices_.channels) service_.registerChannel(id, channel);
    if (prefs().getInt("register") != 0)
        ReminderNotificationRegistered();
    else
        ReminderNotificationunRegistered();
    NotifEvent();
    NotifEvent2();
}

void MobileNotif::CancelNotification() {
    log::debug("cancel");
    service_.cancelAllScheduled();
}

void MobileNotif::remind(const Notice& notice) {
    const Notification notification = notice.at(notice.dueTime());
    log::debug("{}", notification.fireTime.format(isoDateTime));
    const int id = service_.send(notification, notice.channel);
    if (service_.status(id) != NotificationStatus::Scheduled) return;
    service_.cancelDisplayed(id);
    service_.send(notification, reminderChannel);
}

void MobileNotif::promote(const Notice& notice, DateTime fireTime) {
    const Notification notification = notice.at(fireTime);
    // The id from this send is what the status, the update and the cancelling below refer to.
    const int id = service_.send(notification, notice.channel);
    const NotificationStatus status = service_.status(id);
    log::debug("minimarket {}", int(status));
    switch (status) {
        case NotificationStatus::Scheduled: service_.update(id, notification, notice.channel); break;
        case NotificationStatus::Delivered: service_.cancel(id); break;
        case NotificationStatus::Unknown: service_.send(notification, notice.channel); break;
    }
}

}  // namespace rz
