#pragma once

#include <chrono>
#include <list>

#include "engine/core/Service.h"
#include "engine/net/Form.h"
#include "engine/routine/Future.h"

namespace rz {

struct HttpRequest {
    std::string url;           ///< http or https; certificates are verified
    std::optional<Form> form;  ///< with one the request is a POST, without it a GET
    /// Requests that name the same queue go one at a time, so they reach the server in the order made.
    std::string queue;
    std::size_t largestReply = 8 << 20;
    /// Told once a frame how many bytes have arrived.
    std::function<void(std::size_t)> onProgress;
};

struct HttpReply {
    int status = 0;  ///< 0 when no whole reply arrived
    std::string text;
    std::string date;   ///< its Date header
    std::string error;  ///< why the request failed, for the log

    bool networkError() const { return status == 0; }
    /// A network error, or a reply with an error status.
    bool failed() const { return networkError() || status >= 400; }
};

class Transfer;

/// Web requests that never hold up a frame. A request goes out whether or not anyone waits for its reply, also when
/// the game quits right after making it.
class Http : public Service<Http> {
public:
    Http();
    ~Http();

    Future<HttpReply> get(std::string url) { return send({.url = std::move(url)}); }
    Future<HttpReply> send(HttpRequest request);
    /// `onReply` is called once, at the start of a later frame.
    void send(HttpRequest request, std::function<void(HttpReply)> onReply);

    /// Whether the device has a network at all. Without one every request fails, also those under way.
    bool online() const { return online_; }
    void setOnline(bool online) { online_ = online; }

    /// Moves the requests along and hands out the replies, in the order the requests were made.
    void poll(float realSeconds);
    /// Blocks until the next frame has its replies, so that a played test sees each on the same frame in every run.
    /// A host that hangs is soon left to its time-out.
    void settle();
    /// Gives the requests under way a last few seconds. Nobody hears their replies.
    void finish();

private:
    using Patience = std::chrono::milliseconds;

    void startWaiting();
    void exchange();
    /// False when the patience ran out first.
    bool exchangeWhile(Patience patience, const std::function<bool(const Transfer&)>& isAwaited);

    std::unique_ptr<void, void (*)(void*)> multi_;
    std::list<Transfer> transfers_;
    bool online_ = true;
    bool hostHangs_ = false;
};

inline Http& http() { return Http::current(); }

}  // namespace rz
