#pragma once

#include <curl/curl.h>

#include "engine/net/Http.h"

namespace rz {

/// One request on its way through libcurl. Only `Http` uses it.
class Transfer {
public:
    Transfer(HttpRequest request, std::function<void(HttpReply)> onReply);
    Transfer(const Transfer&) = delete;
    ~Transfer() { disconnect(); }

    const std::string& queue() const { return request_.queue; }
    bool running() const { return easy_ != nullptr; }
    bool ended() const { return ended_; }
    /// Nothing more is due in this frame: it has ended, or has taken in its share.
    bool resting() const { return ended_ || paused_; }
    bool deliverable() const { return ended_ && reply_.text.size() <= allowance_; }

    void start(CURLM* multi);
    void complete(CURLcode result);
    void abort(std::string reason);
    /// Reports progress, counts towards the time-out and allows the next frame's share of bytes.
    void passFrame(float realSeconds);
    void deliver() { onReply_(std::move(reply_)); }

    /// Set once a played test has given up waiting for this one.
    bool overdue = false;

private:
    static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* transfer);
    void disconnect();

    HttpRequest request_;
    std::function<void(HttpReply)> onReply_;
    HttpReply reply_;
    CURLM* multi_ = nullptr;
    CURL* easy_ = nullptr;
    std::size_t allowance_;
    curl_off_t bytesMoved_ = 0;
    float silentSeconds_ = 0;
    bool ended_ = false, paused_ = false;
};

}  // namespace rz
