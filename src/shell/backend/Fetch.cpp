/*
 * Fetches the server's status, times and pictures with plain GET requests, as coroutines for the
 * caller to await. A time or picture that cannot be had comes back empty, while the status reply
 * carries its own error.
 */
#include "shell/backend/Fetch.h"

#include <algorithm>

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
    // The bytes move into the background task, so reply.text must not be read after this.
    auto image = co_await background().run([bytes = std::move(reply.text)] { return Image::decode(bytes); });
    if (image) co_return PictureRef(std::move(*image));
    log::warning("{} is not a picture", url);
    co_return {};
}

Task<std::optional<DateTime>> fetchWebTime() { co_return parseHttpDate((co_await http().get(address::probe())).date); }

std::optional<DateTime> parseHttpDate(std::string_view header) {
    const std::vector<std::string> months = split("Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec", ' ');
    const std::vector<std::string> words = split(header, ' ');
    // With no reply the header is empty and fails this count.
    if (words.size() != 6 || words[5] != "GMT") return std::nullopt;
    // January is 1, so the header's example becomes "05-01-2026 09:00:00". An unknown month name
    // gives 13, and refusing that is left to DateTime::parse.
    const auto month = std::ranges::find(months, words[2]) - months.begin() + 1;
    return DateTime::parse(fmt::format("{}-{:02}-{} {}", words[1], month, words[3], words[4]), serverTimePattern);
}

}  // namespace rz::backend
