/*
 * Keeps notifications and their channels in a JSON file and moves each entry from scheduled to
 * delivered once its time has come. There is no timer: delivery happens when the constructor, a
 * status query or the caller asks for it. Changes only set a flag, and flushing writes the file
 * when it is set.
 */
#include "device/notifications/Notifications.h"

#include <algorithm>
#include <utility>

#include "engine/core/Time.h"
#include "engine/storage/Folders.h"
#include "engine/storage/JsonFile.h"

namespace rz {
namespace {

using enum NotificationStatus;

Path file() { return folders().data / "notifications.json"; }

Notifications::Entry entryOf(int id, const Notification& n, const std::string& channel) {
    // The status is left at its default, so a new or updated entry is scheduled.
    return {id, channel, n.title, n.text, n.smallIcon, n.largeIcon, n.fireTime.format(isoDateTime)};
}

}  // namespace

void Notifications::removeIf(auto matches) { changed_ |= std::erase_if(state_.entries, matches) > 0; }

Notifications::Notifications() : state_(loadJsonFile<State>(file())) {
    // What an earlier run delivered has been seen by now.
    removeIf([](const Entry& entry) { return entry.status == Delivered; });
    // The channels came with the file, so this works before any is registered in this run. What it
    // delivers stays listed until the next start.
    deliverDue();
}

void Notifications::registerChannel(const std::string& id, NotificationChannel channel) {
    state_.channels[id] = std::move(channel);
    changed_ = true;
}

int Notifications::send(const Notification& notification, const std::string& channel) {
    const int id = state_.nextId++;
    state_.entries.push_back(entryOf(id, notification, channel));
    changed_ = true;
    return id;
}

NotificationStatus Notifications::status(int id) {
    deliverDue();
    const auto entry = std::ranges::find(state_.entries, id, &Entry::id);
    return entry == state_.entries.end() ? Unknown : entry->status;
}

void Notifications::update(int id, const Notification& notification, const std::string& channel) {
    // This also proves that the entry exists, so the search below can be dereferenced.
    if (status(id) != Scheduled) return;
    *std::ranges::find(state_.entries, id, &Entry::id) = entryOf(id, notification, channel);
    changed_ = true;
}

void Notifications::cancel(int id) {
    removeIf([&](const Entry& entry) { return entry.id == id; });
}

void Notifications::cancelDisplayed(int id) {
    if (status(id) == Delivered) cancel(id);
}

void Notifications::cancelAllScheduled() {
    // What is already due gets delivered first instead of being cancelled.
    deliverDue();
    removeIf([](const Entry& entry) { return entry.status == Scheduled; });
}

void Notifications::deliverDue() {
    const std::string now = wallClock().now().format(isoDateTime);
    // The times are compared as text, so their format must sort in order of time.
    const auto isDue = [&](const Entry& entry) { return entry.status == Scheduled && entry.fireTime <= now; };
    // Entries without a channel must go first, as the loop below delivers whatever is due.
    removeIf([&](const Entry& entry) { return isDue(entry) && !state_.channels.contains(entry.channel); });
    for (Entry& entry : state_.entries) {
        if (!isDue(entry)) continue;
        log::info("notification: {} - {}", entry.title, entry.text);
        entry.status = Delivered;
        changed_ = true;
    }
}

void Notifications::flush() {
    if (std::exchange(changed_, false)) saveJsonFile(file(), state_);
}

}  // namespace rz
