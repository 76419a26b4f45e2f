#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Fields.h"

namespace rz {

struct NotificationChannel {
    enum class Importance { Default = 3, High = 4 };

    std::string name, description;
    Importance importance = Importance::Default;
    RZ_FIELDS(name, description, importance)
};

struct Notification {
    std::string title, text, smallIcon, largeIcon;
    DateTime fireTime;
};

enum class NotificationStatus { Unknown, Scheduled, Delivered };

/// Stands in for a phone's local notifications, which it keeps in a file of the profile from run to run. One whose
/// time has come is delivered as a line of the log; on a channel that was never registered it is dropped instead.
class Notifications {
public:
    struct Entry {
        int id = 0;
        std::string channel, title, text, smallIcon, largeIcon, fireTime;
        NotificationStatus status = NotificationStatus::Scheduled;
        RZ_FIELDS(id, channel, title, text, smallIcon, largeIcon, fireTime, status)
    };

    /// Delivers what fell due while the game was closed.
    Notifications();
    ~Notifications() { flush(); }

    void registerChannel(const std::string& id, NotificationChannel channel);
    /// Gives the notification's id.
    int send(const Notification& notification, const std::string& channel);
    NotificationStatus status(int id);
    /// Only for one that is still scheduled.
    void update(int id, const Notification& notification, const std::string& channel);

    void cancel(int id);
    /// Takes a delivered one off the screen, and leaves a scheduled one alone.
    void cancelDisplayed(int id);
    void cancelAllScheduled();

    const std::vector<Entry>& entries() const { return state_.entries; }
    void deliverDue();
    /// Writes the file if anything changed.
    void flush();

private:
    struct State {
        int nextId = 1;
        std::map<std::string, NotificationChannel> channels;
        std::vector<Entry> entries;
        RZ_FIELDS(nextId, channels, entries)
    };

    void removeIf(auto matches);

    State state_;
    bool changed_ = false;
};

}  // namespace rz
