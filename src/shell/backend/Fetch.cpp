#include "shell/backend/Fetch.h"

#include "engine/routine/Background.h"

namespace rz::backend {

Task<Reply> fetchStatus() { co_return Reply{co_await http().get(address::serverStatus())}; }

Task<std::optional<DateTime>> fetchServerTime() {
    const HttpReply reply = co_await http().get(address::serverTime());
    co_return DateTime::parse(trimmed(reply.text), serverTimePattern);
}

Task<PictureRef> fetchPicture(std::string url) {
    HttpReply reply = co_await http().get(url);
    if (reply.failed()) {
        log::warning("The picture {} did not arrive: {}", url, reply.error);
        co_return {};
    }
    auto image = co_await background().run([bytes = std::move(reply.text)] { return Image::decode(bytes); });
    if (image) co_return PictureRef(std::move(*image));
    log::warning("{} is not a picture", url);
    co_return {};
}

}  // namespace rz::backend
