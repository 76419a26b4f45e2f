/*
 * Keeps, for each message name, a list of handlers, and calls the matching ones inside the post. A
 * post with a sender makes two passes, first over the handlers bound to that sender, then over
 * those bound to none. Handlers whose object is gone are skipped in a pass and swept out by the
 * next AddObserver() or Clean().
 */
#include "shell/bus/TvNotificationCenter.h"

#include "engine/core/Log.h"

namespace rz {

TvNotificationCenter& TvNotificationCenter::instance() {
    static TvNotificationCenter center;
    return center;
}

void TvNotificationCenter::AddObserver(const NotificationHandler& handler, std::string_view name,
                                       const Object* sender) {
    if (!handler.alive()) return log::error("Can't add a null event handler for notification, {}", name);
    if (name.empty()) return log::error("Can't observe an unnamed notification");
    // This has to come before the reference below is taken: Clean() erases empty lists, which
    // would leave it dangling.
    Clean();
    std::vector<Registration>& registrations = table_[std::string(name)];
    // A handler may stand both for one sender and for any; a post from that sender then calls it
    // twice.
    for (const Registration& known : registrations)
        if (known.handler == handler && known.isFor(sender)) return;
    // The flag is stored apart from the sender, so that a sender that has died is not mistaken for
    // none given.
    registrations.push_back({handler, !sender, sender});
}

void TvNotificationCenter::RemoveObserver(const NotificationHandler& handler, std::string_view name,
                                          const Object* sender) {
    if (!handler.alive()) return log::error("Can't remove a null event handler for notification, {}", name);
    if (name.empty()) return log::error("A notification name is required to stop observation");
    if (const auto found = table_.find(name); found != table_.end())
        std::erase_if(found->second, [&](const Registration& r) { return r.handler == handler && r.isFor(sender); });
}

void TvNotificationCenter::PostNotification(std::string_view name, const Object* sender, const std::any& payload) {
    if (name.empty()) return log::error("A notification name is required");
    if (sender) callObserversOf(sender, name, sender, payload);
    callObserversOf(nullptr, name, sender, payload);
}

void TvNotificationCenter::Clean() {
    for (auto& [name, registrations] : table_)
        std::erase_if(registrations,
                      [](const Registration& r) { return !r.handler.alive() || (!r.forAnySender && !r.sender); });
    // This also drops the names whose last handler RemoveObserver() took away.
    std::erase_if(table_, [](const auto& entry) { return entry.second.empty(); });
}

void TvNotificationCenter::callObserversOf(const Object* observed, std::string_view name, const Object* sender,
                                           const std::any& payload) {
    const auto found = table_.find(name);
    if (found == table_.end()) return;
    // A copy, so that whatever the handlers do to the table takes effect with the next post.
    for (const Registration& registration : std::vector(found->second))
        if (registration.isFor(observed) && registration.handler.alive())
            guarded([&] { registration.handler(sender, payload); });
}

}  // namespace rz
