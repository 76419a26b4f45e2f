#include "engine/net/Transfer.h"

namespace rz {
namespace {

// Bounded, so that a fast download cannot make a frame long.
constexpr std::size_t bytesPerFrame = 512 << 10;
// Counted in frames and not by libcurl, so that it also passes on a played test's virtual time.
constexpr float longestSilence = 15;
// A reply that only drips is given up too.
constexpr long slowestBytesPerSecond = 100, longestDripSeconds = 30;
constexpr long mostRedirects = 5;

}  // namespace

Transfer::Transfer(HttpRequest request, std::function<void(HttpReply)> onReply)
    : request_(std::move(request)), onReply_(std::move(onReply)), allowance_(bytesPerFrame) {}

void Transfer::start(CURLM* multi) {
    multi_ = multi;
    easy_ = curl_easy_init();
    if (!easy_) return abort("out of memory");

    curl_easy_setopt(easy_, CURLOPT_URL, request_.url.c_str());
    curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy_, CURLOPT_PRIVATE, this);
    curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, receive);
    curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy_, CURLOPT_LOW_SPEED_LIMIT, slowestBytesPerSecond);
    curl_easy_setopt(easy_, CURLOPT_LOW_SPEED_TIME, longestDripSeconds);
    curl_easy_setopt(easy_, CURLOPT_NOPROXY, "127.0.0.1,localhost");
    if (request_.form) {
        // Never redirected: a form carries the account's keys.
        curl_easy_setopt(easy_, CURLOPT_COPYPOSTFIELDS, request_.form->encode().c_str());
    } else {
        curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, mostRedirects);
        curl_easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR,
                         request_.url.starts_with("http:") ? "http,https" : "https");
    }
    if (const CURLMcode code = curl_multi_add_handle(multi_, easy_)) abort(curl_multi_strerror(code));
}

void Transfer::complete(CURLcode result) {
    if (result == CURLE_WRITE_ERROR) return abort("the reply is too large");
    if (result != CURLE_OK) return abort(curl_easy_strerror(result));
    long status = 0;
    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
    reply_.status = int(status);
    curl_header* date = nullptr;
    if (curl_easy_header(easy_, "Date", 0, CURLH_HEADER, -1, &date) == CURLHE_OK) reply_.date = date->value;
    if (reply_.failed()) reply_.error = fmt::format("HTTP status {}", status);
    disconnect();
}

void Transfer::abort(std::string reason) {
    reply_ = {.error = std::move(reason)};
    disconnect();
}

void Transfer::passFrame(float realSeconds) {
    if (!running() && !ended_) return;
    if (request_.onProgress) request_.onProgress(std::min(reply_.text.size(), allowance_));
    allowance_ += bytesPerFrame;
    if (ended_) return;
    if (std::exchange(paused_, false)) curl_easy_pause(easy_, CURLPAUSE_CONT);

    curl_off_t moved = 0;
    curl_easy_getinfo(easy_, CURLINFO_SIZE_UPLOAD_T, &moved);
    moved += curl_off_t(reply_.text.size());
    silentSeconds_ = std::exchange(bytesMoved_, moved) == moved ? silentSeconds_ + realSeconds : 0;
    if (silentSeconds_ > longestSilence) abort("the host does not answer");
}

std::size_t Transfer::receive(char* bytes, std::size_t, std::size_t count, void* transfer) {
    Transfer& self = *static_cast<Transfer*>(transfer);
    std::string& text = self.reply_.text;
    if (text.size() + count > self.request_.largestReply) return CURL_WRITEFUNC_ERROR;
    self.paused_ = text.size() >= self.allowance_;
    if (self.paused_) return CURL_WRITEFUNC_PAUSE;
    text.append(bytes, count);
    return count;
}

void Transfer::disconnect() {
    ended_ = true;
    if (!easy_) return;
    curl_multi_remove_handle(multi_, easy_);
    curl_easy_cleanup(std::exchange(easy_, nullptr));
}

}  // namespace rz
