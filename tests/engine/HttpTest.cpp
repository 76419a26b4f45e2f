/*
 * Checks web requests against a fake host in the same process, which gives set answers and notes
 * the bodies it hears. Most tests await a reply by running the engine's frames, then look at the
 * reply, the host's notes or both. Together they cover form encoding, kinds of failure, order,
 * progress, the limit on open requests, and what outlives a scene or the client itself.
 */
#include <thread>

#include "engine/net/Http.h"
#include "support/Await.h"
#include "support/EngineTest.h"
#include "support/FakeHost.h"

namespace rz {
namespace {

class HttpTest : public EngineTest {
protected:
    FakeHost host;
};

TEST(Form, KeepsOrderAndSurvivesAnyText) {
    const std::string awkward = "a&b=c +%\n\xC3\xA9";
    // Setting cid again replaces its value but keeps its place at the front.
    const std::string body = Form().set("cid", 1).set("name", awkward).set("cid", 7).encode();
    EXPECT_EQ(body, "cid=7&name=a%26b%3Dc%20%2B%25%0A%C3%A9");
    EXPECT_EQ((*Form::decode(body))["name"], awkward);
    for (const char* broken : {"a=%", "a=%4", "a=%4g", "%-1=a"}) EXPECT_FALSE(Form::decode(broken)) << broken;
}

TEST_F(HttpTest, TellsAnErrorStatusFromNoWholeReply) {
    host.answer("/busy", {"later", 503});
    const HttpReply busy = await(engine, http().get(host.url("/busy")));
    // A 503 is a failure with a whole reply, so its text is kept; the cases below count as network
    // errors and give no text.
    EXPECT_TRUE(busy.failed() && !busy.networkError());
    EXPECT_EQ(busy.text, "later");

    host.answer("/cut", {.text = "0123456789", .cutShort = true});
    host.answer("/long", {std::string(101, 'x')});
    replaceFile(profile / "secret", "secret");
    // The second reply is one byte over the limit of 100, and the file exists, so only its scheme
    // can be the reason for refusal.
    for (const std::string& url : {host.url("/cut"), host.url("/long"), "file://" + (profile / "secret").string()}) {
        const HttpReply reply = await(engine, http().send({.url = url, .largestReply = 100}));
        EXPECT_TRUE(reply.networkError() && reply.text.empty()) << url;
    }
}

TEST_F(HttpTest, OfflineNothingLeavesTheDevice) {
    http().setOnline(false);
    EXPECT_TRUE(await(engine, http().get(host.url("/"))).networkError());
    EXPECT_TRUE(host.heard().empty());
}

TEST_F(HttpTest, AQueueArrivesInOrderEvenWhenTheGameQuitsAtOnce) {
    std::vector<std::string> made;
    {
        Http quitting;
        for (int i = 0; i < 30; ++i) {
            // Bodies alternate between no filler and 5000 bytes, so a short one would overtake a
            // long one if the queue did not hold it back. The end of the block destroys the client
            // with requests still waiting.
            const Form form = Form().set("save", i).set("filler", std::string(i % 2 * 5000, 'x'));
            made.push_back(form.encode());
            quitting.send({.url = host.url("/"), .form = form, .queue = "saves"});
        }
    }
    EXPECT_EQ(host.heard(), made);
}

TEST_F(HttpTest, ALargeReplyArrivesInTheSameStepsEveryTime) {
    host.answer("/pack", {std::string(1'200'000, 'x')});
    std::vector<std::size_t> steps;
    const auto note = [&](std::size_t bytes) { steps.push_back(bytes); };
    EXPECT_EQ(await(engine, http().send({.url = host.url("/pack"), .onProgress = note})).text.size(), 1'200'000u);
    // Steps come at each full 512 KiB, 524288 and 1048576 bytes; the last 151424 bytes bring none.
    EXPECT_EQ(steps, (std::vector<std::size_t>{512 << 10, 1024 << 10}));
}

TEST_F(HttpTest, NoMoreThanFourRequestsAreOpenAtOnce) {
    host.answer("/", {.hangs = true});
    for (int i = 0; i < 6; ++i) http().get(host.url("/"));
    for (int i = 0; i < 50; ++i) {
        engine.frame(1.f / framesPerSecond);
        // The connections need real time, which frames alone do not give them.
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(host.heard().size(), 4u);
}

TEST_F(HttpTest, ASceneChangeEndsTheRoutineThatWaitsButNotItsRequest) {
    host.answer("/", {"hello"});
    scenes().add({1, "Next", [](Node&) {}});
    // The lambda captures nothing: the url is moved into the routine's own frame, and the flag
    // outlives it in the test.
    const auto ask = [](std::string url, bool* answered) -> Routine {
        co_await http().send({.url = std::move(url), .form = Form().set("cid", 1)});
        *answered = true;
    };
    bool answered = false;
    const RoutineHandle asking = scene().make<Component>("asker").run(ask(host.url("/"), &answered));
    scenes().load("Next");
    frames(10);
    EXPECT_FALSE(asking.running() || answered);
    // The request still reached the host, though the routine that sent it is gone.
    EXPECT_EQ(host.heard(), std::vector<std::string>{"cid=1"});
}

TEST_F(HttpTest, AHangingHostTimesOutOnGameTime) {
    host.answer("/", {.hangs = true});
    EXPECT_TRUE(await(engine, http().get(host.url("/"))).networkError());
}

}  // namespace
}  // namespace rz
