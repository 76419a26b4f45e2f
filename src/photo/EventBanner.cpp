/*
 * Asks the backend for the banner and gives up with an empty result unless the reply is sound. The
 * link is passed on either way, but a picture is fetched only while an event is on.
 */
#include "photo/EventBanner.h"

#include "records/replies/Replies.h"
#include "shell/backend/Commands.h"
#include "shell/backend/Fetch.h"

namespace rz::photo {

Task<std::optional<EventBanner>> fetchEventBanner() {
    const backend::Reply reply = co_await backend::eventBanner().send();
    const auto banner = reply.as<Banner>();
    if (reply.networkError() || !reply.says("true") || !banner) {
        log::warning("{}", reply.networkError() ? "ERROR LOGIN" : "Gagal ambil banner");
        co_return std::nullopt;
    }
    EventBanner event{banner->data.link_event};
    if (banner->data.is_event) event.picture = co_await backend::fetchPicture(banner->data.path_event);
    co_return event;
}

}  // namespace rz::photo
