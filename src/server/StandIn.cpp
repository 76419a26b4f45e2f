/*
 * Runs an HTTP server on a thread of its own, which answers the game's commands, a few status
 * questions and requests for content. Construction loads the rules, sets up the server and its
 * routes, binds the port and returns only when the server is running, so the address can be used
 * at once. Commands share a database and a source of draws, so they run one at a time under a
 * lock; content is looked up outside it. Failures are thrown as exceptions, and one handler turns
 * them into replies.
 */
#include "server/StandIn.h"

#include <httplib.h>

#include "engine/storage/Folders.h"
#include "server/ContentHost.h"
#include "server/api/Api.h"
#include "server/storage/Schema.h"

namespace rz::server {
namespace {

using httplib::Request, httplib::Response;

constexpr const char* loopback = "127.0.0.1";
// 2 << 20 is 2,097,152 bytes, or 2 MiB.
constexpr std::size_t largestRequest = 2 << 20, workerCount = 4;

void reply(Response& response, const Json& json) { response.set_content(json.dump(), "application/json"); }

Form readForm(const Request& request, const httplib::ContentReader& read) {
    // A form needs a body, so a request that announces none is refused before anything is read.
    const bool hasBody = request.has_header("Content-Length") || request.has_header("Transfer-Encoding");
    if (!hasBody || request.is_multipart_form_data()) throw Refusal{"Error malformed form", Refusal::malformed};
    std::string body;
    // Returning false stops the reader at the first chunk that passes the limit, so an endless
    // body cannot fill the memory. A body of exactly the limit is still accepted.
    const bool whole =
        read([&](const char* bytes, std::size_t count) { return body.append(bytes, count).size() <= largestRequest; });
    if (!whole) throw Refusal{"Error request too large", Refusal::tooLarge};
    auto form = Form::decode(body);
    if (!form) throw Refusal{"Error malformed form", Refusal::malformed};
    return std::move(*form);
}

// Rethrows the failure to sort it by type. A Refusal is passed on with its own status and message;
// another standard exception keeps the general answer set here, and its details go only to the
// log.
void answerFailure(const Request& request, Response& response, std::exception_ptr failure) {
    Refusal refusal{"Server sedang bermasalah", Refusal::broken};
    try {
        std::rethrow_exception(failure);
    } catch (const Refusal& meant) {
        refusal = meant;
    } catch (const std::exception& error) {
        log::error("The stand-in failed at {}: {}", request.path, error.what());
    }
    response.status = refusal.status;
    reply(response, refusal.toJson());
}

}  // namespace

class StandIn::Running {
public:
    Running(StandInOptions options, const WallClock& clock)
        : options_(std::move(options)), clock_(clock), rules_(Rules::load(Folders::baked(), options_.dataFolder)) {
        // The routes are in place before the server listens, since workers may use them from the
        // first request. The rules are loaded earlier still, so wrong ones throw before there is a
        // thread to join.
        configure();
        route();
        listen();
    }
    ~Running() {
        // The listener thread returns only once the server is stopped, so joining first would wait
        // for ever. Both come before the members are destroyed, as the handlers use them.
        http_.stop();
        listener_.join();
    }

    std::string url;

private:
    void configure() {
        http_.new_task_queue = [] { return new httplib::ThreadPool(workerCount); };
        // An idle connection would keep a worker, and hold up the game when it quits.
        http_.set_keep_alive_max_count(1);
        http_.set_tcp_nodelay(true);
        http_.set_payload_max_length(largestRequest);
        // The library's default lets a second program share the port.
        http_.set_socket_options([](socket_t socket) {
            const int on = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        });
        http_.set_exception_handler(answerFailure);
    }

    void route() {
        // Takes "/API" with or without the prefix. A handler with a content reader gets the body
        // unread, so that readForm can measure it as it comes in.
        http_.Post("(/radezir)?/API",
                   [this](const Request& request, Response& response, const httplib::ContentReader& read) {
                       reply(response, command(readForm(request, read)));
                   });
        http_.Get("/status_server", [this](const Request&, Response& response) { reply(response, rules_.status); });
        http_.Get("/server_time", [this](const Request&, Response& response) {
            response.set_content(clock_.now().format("dd-MM-yyyy HH:mm:ss"), "text/plain");
        });
        http_.Get("/ping", [](const Request&, Response& response) { response.set_content("pong", "text/plain"); });
        // Registered last, because the library takes the first pattern that matches and this one
        // would also catch "/ping". It asks for 1 to 200 characters after the slash, so "/" alone
        // does not match.
        http_.Get("/.{1,200}", [this](const Request& request, Response& response) {
            // Each range is a copy in memory, and one request can name thousands.
            if (request.ranges.size() > 1) throw Refusal{"Error too many ranges", Refusal::malformed};
            auto file = content_.find(request.path, url);
            if (!file) throw Refusal{"Not found", Refusal::notFound};
            response.body = std::move(file->bytes);
            response.set_header("Content-Type", file->type);
        });
    }

    void listen() {
        // Without a chosen port, bind_to_any_port both picks and binds one, and returns a negative
        // number on failure. A chosen port is bound in the condition below instead.
        const int port = options_.port ? options_.port : http_.bind_to_any_port(loopback);
        if (port < 0 || (options_.port && !http_.bind_to_port(loopback, port)))
            fail("The stand-in cannot listen on {}, port {}. Is another program using it?", loopback, options_.port);
        // Written before the listener thread starts, so the workers can read it without a lock.
        url = fmt::format("http://{}:{}", loopback, port);
        listener_ = std::thread([this] { http_.listen_after_bind(); });
        // A server that is stopped before it runs never hears of it.
        while (!http_.is_running()) std::this_thread::yield();
    }

    Json command(const Form& form) {
        // One lock covers both the opening and the command, so that two workers cannot open the
        // database twice or mix their draws.
        const std::scoped_lock lock(commanding_);
        // Opened by the first command, so that starting costs next to nothing.
        if (!database_) database_.emplace(options_.dataFolder / "backend.sqlite", schema);
        return carryOut({.form = form,
                         .db = *database_,
                         .rules = rules_,
                         .now = clock_.now(),
                         .hostUrl = url,
                         .apiKey = options_.apiKey,
                         .draws = draws_});
    }

    // Members are built in the order of declaration, so the options must stay above the rules and
    // the draws, which read them.
    const StandInOptions options_;
    const WallClock& clock_;
    const Rules rules_;
    ContentHost content_{Folders::baked()};
    std::mutex commanding_;
    std::optional<Database> database_;
    Draws draws_{options_.seed};
    httplib::Server http_;
    std::thread listener_;
};

StandIn::StandIn(StandInOptions options, const WallClock& clock)
    : running_(std::make_unique<Running>(std::move(options), clock)) {}

// Defined here, where Running is complete, because the unique_ptr needs the whole type to delete
// it.
StandIn::~StandIn() = default;

const std::string& StandIn::url() const { return running_->url; }

}  // namespace rz::server
