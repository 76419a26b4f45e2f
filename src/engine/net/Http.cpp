#include "engine/net/Http.h"

#include <algorithm>
#include <set>

#include "engine/net/Transfer.h"

namespace rz {
namespace {

using namespace std::chrono_literals;

constexpr int mostConnections = 4;
constexpr std::chrono::milliseconds patienceInTests = 5s, patienceOnceHung = 100ms, patienceAtQuit = 3s;
constexpr int socketWaitMilliseconds = 10;

}  // namespace

Http::Http() : multi_(curl_multi_init(), [](void* multi) { curl_multi_cleanup(multi); }) {
    if (!multi_) fail("libcurl could not be started");
}

Http::~Http() { finish(); }

Future<HttpReply> Http::send(HttpRequest request) {
    const Future<HttpReply> future;
    send(std::move(request), [future](HttpReply reply) { future.resolve(std::move(reply)); });
    return future;
}

void Http::send(HttpRequest request, std::function<void(HttpReply)> onReply) {
    transfers_.emplace_back(std::move(request), std::move(onReply));
}

void Http::poll(float realSeconds) {
    if (transfers_.empty()) return;
    exchange();

    // Set apart first, because whoever hears a reply may make new requests.
    std::list<Transfer> answered;
    for (auto next = transfers_.begin(); next != transfers_.end();) {
        const auto transfer = next++;
        if (transfer->deliverable())
            answered.splice(answered.end(), transfers_, transfer);
        else
            transfer->passFrame(realSeconds);
    }
    for (Transfer& transfer : answered) guarded([&] { transfer.deliver(); });
}

void Http::settle() {
    const auto isAwaited = [](const Transfer& t) { return t.running() && !t.resting() && !t.overdue; };
    if (exchangeWhile(hostHangs_ ? patienceOnceHung : patienceInTests, isAwaited)) return;
    if (!hostHangs_)
        log::warning(
            "A host has not answered for {} s. The frames go on without it, so a run with the same seed may "
            "not end the same way.",
            std::chrono::duration<double>(patienceInTests).count());
    hostHangs_ = true;
    for (Transfer& transfer : transfers_) transfer.overdue |= isAwaited(transfer);
}

void Http::finish() {
    exchangeWhile(hostHangs_ ? patienceOnceHung : patienceAtQuit,
                  [](const Transfer& t) { return t.running() && !t.resting(); });
    transfers_.clear();
}

void Http::startWaiting() {
    auto connections = std::ranges::count_if(transfers_, &Transfer::running);
    std::set<std::string_view> busyQueues;
    for (Transfer& transfer : transfers_) {
        if (!transfer.ended() && !online_) transfer.abort("the device is offline");
        if (transfer.ended()) continue;
        const bool itsTurn = transfer.queue().empty() || busyQueues.insert(transfer.queue()).second;
        if (transfer.running() || !itsTurn || connections >= mostConnections) continue;
        transfer.start(multi_.get());
        ++connections;
    }
}

void Http::exchange() {
    // Each request that ends makes room for another, which then starts in the same frame.
    for (bool roomMade = true; std::exchange(roomMade, false);) {
        startWaiting();
        int count = 0;
        curl_multi_perform(multi_.get(), &count);
        while (const CURLMsg* message = curl_multi_info_read(multi_.get(), &count)) {
            Transfer* transfer = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
            if (transfer->overdue && message->data.result == CURLE_OK) hostHangs_ = false;
            transfer->complete(message->data.result);
            roomMade = true;
        }
    }
}

bool Http::exchangeWhile(Patience patience, const std::function<bool(const Transfer&)>& isAwaited) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (!transfers_.empty()) {
        exchange();
        if (std::ranges::none_of(transfers_, isAwaited)) break;
        if (std::chrono::steady_clock::now() > deadline) return false;
        curl_multi_poll(multi_.get(), nullptr, 0, socketWaitMilliseconds, nullptr);
    }
    return true;
}

}  // namespace rz
