#pragma once

#include "engine/core/Json.h"
#include "engine/core/Text.h"
#include "engine/net/Http.h"

namespace rz::backend {

/// What came of a request. One that was never sent also counts as a network error.
struct Reply : HttpReply {
    enum class Skipped { No, NotLoggedIn, Unreachable };
    Skipped skipped = Skipped::No;

    bool sent() const { return skipped == Skipped::No; }
    /// The probe failed.
    bool unreachable() const { return skipped == Skipped::Unreachable; }
    bool says(std::string_view part) const { return contains(text, part); }
    /// Empty when the text is not JSON of that shape.
    template <class Record>
    std::optional<Record> as() const {
        return tryFromJson<Record>(text);
    }
};

/// The usual rest between the probe and the request, in seconds.
inline constexpr float pauseAfterProbe = 0.1f;

/// One command, ready to go. Commands.h makes them. Every exchange is logged here with its secrets masked, so a
/// sender never logs a form or a reply's text.
class Request {
public:
    explicit Request(int cid);

    /// Adds a field, or changes the value of one.
    Request& with(std::string_view field, std::string value);
    Request& with(std::string_view field, int value) { return with(field, std::to_string(value)); }
    /// Adds a field that comes from the login state. While it is empty the request is not sent.
    Request& needing(std::string_view field, std::string value);
    /// Another address than the API's.
    Request& to(std::string url);
    /// Requests of this command reach the server in the order made.
    Request& inOrder();

    /// False for a guest when the command needs a login. Ask before showing "sending".
    bool allowed() const { return needed_.empty() || !form()[needed_].empty(); }
    const Form& form() const { return *http_.form; }

    /// Goes out at once, whether or not anyone awaits the reply.
    Future<Reply> send() const;
    /// Probes the network, rests, and sends only if it was reachable. A guest does not even probe.
    Task<Reply> probeAndSend(float pause = pauseAfterProbe) const;

private:
    HttpRequest http_;
    std::string needed_;
};

/// Whether the probe address can be fetched. For a sender that shows something between the probe and the request.
Task<bool> probe();

}  // namespace rz::backend
