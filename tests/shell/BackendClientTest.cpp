/*
 * Checks the client's side of the backend protocol: the exact form of each command, when a request
 * is held back, how a reply is parsed, which links may open and what is struck out of a logged
 * reply. The fixture points both hosts at a FakeHost, and the login state supplies account fields
 * that commands put into their forms. Requests are awaited to their end, after which heard() tells
 * what really went out.
 */
#include <gmock/gmock.h>

#include "engine/platform/Application.h"
#include "shell/account/LoginState.h"
#include "shell/backend/Commands.h"
#include "shell/backend/Secrets.h"
#include "support/Await.h"
#include "support/EngineTest.h"
#include "support/FakeHost.h"
#include "support/UnvouchedHost.h"

namespace rz::backend {
namespace {

class BackendClientTest : public EngineTest {
protected:
    BackendClientTest() {
        settings().set("backend.host", host.url());
        settings().set("content.host", host.url());
        settings().set("backend.app_version", "9");
    }
    // Supplies the values that appear in the forms as parent_uname, user_key and tokens. A test
    // that sends without calling it sends as a guest.
    void logIn() { state.sign = {.data = {.parent_uname = "Ibu", .user_key = "K", .access_token = "T"}}; }

    FakeHost host;
    LoginState state;
};

TEST_F(BackendClientTest, FormsHaveTheFieldsAndOrderThatAHostExpects) {
    logIn();
    const Identity identity{"G", "I"};
    // The forms are compared as text, so field order counts: badge_id comes before user_key for
    // racing and after it for the castle. The empty sixth value of the registration leaves no
    // field, and a castle receipt without a nota_id changes its cid from 20026 to 20027.
    const std::pair<Request, std::string> cases[] = {
        {login("", {}), "cid=10003&parent_uname=noparent&app_version=9"},
        {registration({"Ibu", "Ani", "2015-3-7", "P", "Bali", "", identity}),
         "cid=10009&parent_uname=Ibu&user_name=Ani&birthday=2015-3-7&gender=P&propinsi=Bali&gids=G&tokens=I&app_"
         "version=9"},
        {deleteSaves(identity).with("app_version", 1), "cid=50002&gids=G&tokens=I&app_version=1"},
        {racingBadge(3), "cid=20011&badge_id=3&user_key=K&app_version=9"},
        {castleBadge(3), "cid=20021&user_key=K&badge_id=3&app_version=9"},
        {racingReceipt({"C", "N"}), "cid=20016&user_key=K&nota_id=N&voucher_id=C"},
        {castleReceipt({"C", "N"}), "cid=20026&user_key=K&voucher_id=C&nota_id=N"},
        {castleReceipt({"C"}), "cid=20027&user_key=K&voucher_id=C"},
        {castleScore(2, 0), "cid=20023&area_id=2&score=0&tokens=T&app_version=9"},
        {racingBoard(Board::Referral), "cid=30014&parent_uname=Ibu"},
    };
    for (const auto& [request, form] : cases) EXPECT_EQ(request.form().encode(), form);
}

TEST_F(BackendClientTest, AGuestSendsNothingNotEvenTheProbe) {
    for (const Request& request : {castleScore(0, 5), racingSaveUpload("{}"), castleBoard(Board::Grand)}) {
        EXPECT_FALSE(await(engine, request.send()).sent());
        EXPECT_FALSE(await(engine, request.probeAndSend()).sent());
    }
    EXPECT_TRUE(host.heard().empty());
}

TEST_F(BackendClientTest, OnlyAGoodProbeLetsThePostGo) {
    logIn();
    // "/API" could answer, but "/ping" has no answer yet. The one request heard is therefore the
    // failed probe, and the score was not posted.
    host.answer("/API", {R"({"success": "true", "data": {"all_score": "many"}})"});
    EXPECT_TRUE(await(engine, castleScore(0, 5).probeAndSend()).unreachable());
    EXPECT_EQ(host.heard().size(), 1u);

    host.answer("/ping", {});
    const Reply reply = await(engine, castleScore(0, 5).probeAndSend());
    EXPECT_EQ(reply.as<FormRespon>()->success, "true");
    // The same text fits one record and not the other: all_score is "many" instead of a number, so
    // this conversion yields nothing rather than a default score.
    EXPECT_FALSE(reply.as<ScoreRespon>()) << "a wrong type is no record";
}

TEST_F(BackendClientTest, AnHttpsHostMustProveWhoItIsBeforeItHearsTheKeys) {
    logIn();
    const UnvouchedHost impostor;
    settings().set("backend.host", impostor.url());
    const Reply reply = await(engine, castleSaveDownload().send());
    EXPECT_TRUE(reply.networkError());
    EXPECT_THAT(reply.error, testing::HasSubstr("certificate"));
    // The error alone would not do; the empty record shows that the connection ended before the
    // form with the user key was sent.
    EXPECT_EQ(impostor.heard(), "");
}

TEST_F(BackendClientTest, ALinkFromAReplyOpensOnlyAsAWebAddress) {
    const std::pair<const char*, bool> links[] = {
        {"https://promo.example/foto", true}, {"http://promo.example/", true},
        {"file:///etc/passwd", false},        {"javascript:alert(1)", false},
        {"intent://scan/#Intent;end", false}, {"https://promo.example/\\n; rm -rf ~", false},
        {" https://promo.example/", false},   {"", false},
    };
    // The link is pasted into JSON, so the backslash and n of the sixth sample become a real line
    // break once parsed. That one and the link with a leading space are refused although both name
    // a web host.
    for (const auto& [link, opens] : links) {
        const std::string reply = fmt::format(R"({{"data": {{"is_event": true, "link_event": "{}"}}}})", link);
        const Banner banner = *Reply{{.text = reply}}.as<Banner>();
        EXPECT_EQ(application().openLink(banner.data.link_event), opens) << link;
    }
}

TEST(Secrets, NeverSurviveIntoALoggedReply) {
    // The samples differ in where the secret hides: spaces around the colon, a reply cut off
    // inside the value, JSON escaped within a JSON string, form text, and a value with no key
    // beside it.
    for (const char* reply :
         {R"({"user_key" : "SECRET", "access_token":"SECRET"})", R"({"data":{"userToken":"SECRET)",
          R"({"user_data":"{\"UserToken\":\"SECRET\"}"})", "bad form: api_key=SECRET&cid=1", "no such key ECHOED"}) {
        // The form that was sent is passed along so that a secret from it is recognised by its
        // value, wherever the host repeats it.
        const std::string logged = withoutSecrets(reply, Form().set("user_key", "ECHOED"));
        EXPECT_FALSE(contains(logged, "SECRET") || contains(logged, "ECHOED")) << logged;
    }
    EXPECT_EQ(withoutSecrets(R"({"user_key":"K","user_name":"Ani"})"), R"({"user_key":"***","user_name":"Ani"})");
}

}  // namespace
}  // namespace rz::backend
