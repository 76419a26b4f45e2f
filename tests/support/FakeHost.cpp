/*
 * Runs an HTTP server on its own thread and passes GET and POST alike to respond(), which asks
 * answerTo() for the reply and then sends it whole, cut short or not until the host closes. The
 * test's thread and the server's handlers share the answers, the relay and the notes under one
 * mutex. The destructor has to release hanging handlers before it stops the server.
 */
#include "support/FakeHost.h"

#include <future>

#include <httplib.h>

namespace rz {

struct FakeHost::Running {
    Answer answerTo(const httplib::Request& request, const std::string& note) {
        const std::scoped_lock lock(mutex);
        heard.push_back(note);
        // Once relay() has set spoil, the prepared answers no longer count. Until then a path
        // without an answer gets 404.
        if (!spoil) return answers.contains(request.path) ? answers[request.path] : Answer{.status = 404};
        // The mutex stays held while the origin replies, so relayed requests go through one at a
        // time.
        httplib::Client client(origin);
        const auto reply = request.method == "GET"
                               ? client.Get(request.path)
                               : client.Post(request.path, note, "application/x-www-form-urlencoded");
        // An origin that can't be reached looks like an empty reply to spoil.
        return spoil(reply ? reply->body : "");
    }

    void respond(const httplib::Request& request, const std::string& note, httplib::Response& response) {
        const Answer answer = answerTo(request, note);
        // Waits outside the mutex, so other requests are still answered meanwhile.
        if (answer.hangs) closed.wait();
        response.status = answer.status;
        if (!answer.cutShort) return response.set_content(answer.text, "text/plain");
        // The length promised is that of the whole text. Returning false after the first half ends
        // the connection: of a 10-byte text, 5 bytes arrive.
        response.set_content_provider(answer.text.size(), "text/plain", [answer](auto, auto, httplib::DataSink& sink) {
            sink.write(answer.text.data(), answer.text.size() / 2);
            return false;
        });
    }

    httplib::Server server;
    int port = 0;
    std::thread thread;
    std::promise<void> closing;
    std::shared_future<void> closed = closing.get_future();
    std::mutex mutex;
    std::map<std::string, Answer> answers;
    std::string origin;
    std::function<Answer(std::string)> spoil;
    std::vector<std::string> heard;
};

FakeHost::FakeHost() : running_(std::make_unique<Running>()) {
    Running& host = *running_;
    host.server.set_keep_alive_max_count(1);
    host.server.Get(".*", [&](const auto& request, auto& response) { host.respond(request, request.path, response); });
    // Through a reader, because the library refuses to take in a form as large as a castle save by itself.
    host.server.Post(
        ".*", [&](const httplib::Request& request, httplib::Response& response, const httplib::ContentReader& read) {
            std::string body;
            read([&](const char* data, std::size_t size) {
                body.append(data, size);
                return true;
            });
            host.respond(request, body, response);
        });
    // Bound before the thread starts, so url() knows the port as soon as the constructor returns.
    host.port = host.server.bind_to_any_port("127.0.0.1");
    host.thread = std::thread([&] { host.server.listen_after_bind(); });
    while (!host.server.is_running()) std::this_thread::yield();
}

FakeHost::~FakeHost() {
    // Wakes the handlers that hang. Without it the join below would wait for them forever.
    running_->closing.set_value();
    running_->server.stop();
    running_->thread.join();
}

std::string FakeHost::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(running_->port) + path;
}

void FakeHost::answer(const std::string& path, Answer answer) {
    const std::scoped_lock lock(running_->mutex);
    running_->answers[path] = std::move(answer);
}

void FakeHost::relay(std::string origin, std::function<Answer(std::string)> spoil) {
    const std::scoped_lock lock(running_->mutex);
    running_->origin = std::move(origin);
    running_->spoil = std::move(spoil);
}

std::vector<std::string> FakeHost::heard() const {
    const std::scoped_lock lock(running_->mutex);
    return running_->heard;
}

}  // namespace rz
