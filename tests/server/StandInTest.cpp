/*
 * Sends the client's own requests to a local server over HTTP and checks the replies, from
 * accounts and saves to scores, codes and pictures. `enter` puts the reply to a login or
 * registration into `state`, and the requests after it are answered for that family, so the order
 * of calls decides who is asking. The server sits in an optional, which lets a test take it down
 * and start it again over the same profile folder.
 */
#include <gmock/gmock.h>

#include "server/LocalHosts.h"
#include "shell/account/LoginState.h"
#include "shell/backend/Commands.h"
#include "shell/backend/Fetch.h"
#include "support/Await.h"
#include "support/EngineTest.h"

namespace rz::backend {
namespace {

using testing::ElementsAre, testing::HasSubstr, testing::IsEmpty;

const Identity sari{"g1", "sari-token"}, stranger{"g2", "stranger-token"};

/// The game's own client against the stand-in, over real HTTP.
class StandInTest : public EngineTest {
protected:
    // Waits for the reply, so requests made this way run strictly one after another.
    Reply ask(const Request& request) { return await(engine, request.send()); }
    std::string messageOf(const Request& request) { return ask(request).as<FormRespon>().value().message; }

    /// Logs in or registers, and plays on as that family.
    JsonRespon::Data enter(const Request& request) {
        // Replaces the family that was logged in before. Requests that need a key belong after
        // this call.
        state.sign = ask(request).as<JsonRespon>().value();
        EXPECT_THAT(state.sign->message, testing::AnyOf("Welcome back", "Successfully register"));
        return state.sign->data;
    }
    // The child's name is made from the parent's, so "Budi" gives "Anak Budi", which the boards
    // and logins below expect.
    static Request family(std::string parent, std::optional<Identity> identity = {}, std::string upline = "") {
        return registration({parent, "Anak " + parent, "2018-3-7", "P", "Bali", upline, identity});
    }

    // The old server has to be gone and the rules written before the new one is built. Nothing
    // else in the profile is touched, so stored accounts can be found again.
    void restartWithRules(std::string_view rules) {
        hosts.reset();
        replaceFile(profile / "server/rules.json", rules);
        settings().set("backend.host", "");
        hosts.emplace();
    }

    LoginState state;
    // Built with the fixture. As the last member it is destroyed first, before `state`.
    std::optional<server::LocalHosts> hosts{std::in_place};
};

TEST_F(StandInTest, AnAccountAndItsSavesOutliveARestart) {
    // The name's quotes and SQL words must come back as plain text. The save tests size and
    // escaping: each & takes three bytes as %26 in a form, so 30,000 of them become 90,000.
    const std::string name = "Sari'); DROP TABLE accounts;--", save = toJson(std::string(30'000, '&') + "é").dump();
    enter(family(name, sari));
    EXPECT_EQ(ask(castleSaveDownload()).as<JsonSaveData>()->data.user_data, "");
    // These three are sent without waiting for a reply, right before the restart. They must still
    // take effect in order, with the second save replacing the first.
    castleSaveUpload("{}").send();
    castleSaveUpload(save).send();
    carLevel(3, 4).send();
    restartWithRules("{}");

    // No name is given, so the identity alone has to find the account.
    const auto account = enter(login("", sari));
    EXPECT_EQ(account.parent_uname, name);
    EXPECT_EQ(account.email, "g1@keluarga.example");
    EXPECT_EQ(account.vrumbo_marker_levels.at(3), 4);
    EXPECT_EQ(ask(castleSaveDownload()).as<JsonSaveData>()->data.user_data, save);
    // The two games have separate saves; the castle's upload must not show up here.
    EXPECT_EQ(ask(racingSaveDownload()).as<JsonSaveData>()->data.user_data, "");

    EXPECT_TRUE(ask(deleteSaves(sari)).says("true"));
    EXPECT_EQ(ask(castleSaveDownload()).as<JsonSaveData>()->data.user_data, "");
}

TEST_F(StandInTest, RefusesInTheWordsTheGameLooksForAndNeverSaysTrue) {
    // Success is recognised by the word "true", so a refusal that quotes this family's name back
    // would look like one.
    enter(family("true", sari));
    // Names are taken without regard to case, the child's as well as the parent's, and "noparent"
    // is refused though nobody has it. The access token and the user key cannot stand in for each
    // other. The cases read `state`, so a family must have entered before the table is built.
    const std::pair<Request, const char*> cases[] = {
        {family("TRUE"), "Parent was exists"},
        {family("noparent"), "Parent was exists"},
        {family("Budi").with("user_name", "anak true"), "Username was exists"},
        {family("Budi", {}, "ZZZZZZ"), "Invalid referral id"},
        {family("Please update latest version"), "Error invalid"},
        {login("Budi", {}), "Invalid credentials"},
        {login("true", {}), "Invalid credentials"},
        {login("true", stranger), "Invalid credentials"},
        {login("true", Identity{sari.gids, "guess"}), "Invalid credentials"},
        {login("true", sari).with("app_version", "0.9"), "Please update latest version"},
        {upgrade("true", stranger), "Username was exists"},
        {checkParentName("true"), "Username was exists"},
        {checkEmail("g1@keluarga.example"), "was exist"},
        {deleteSaves({sari.gids, stranger.tokens}), "Invalid credentials"},
        {testLogin("true", "guess"), "Invalid credentials"},
        {castleSaveDownload().with("user_key", state.account().access_token), "Invalid key"},
        {castleScore(0, 5).with("tokens", state.account().user_key), "Invalid key"},
        {eventBanner().with("api_key", "guess"), "Invalid key"},
        {castleScore(0, 5).with("score", "5x"), "Error invalid"},
        {castleMarkers("1,999"), "Error invalid"},
        {racingBadge(-1), "Error invalid"},
        {castleSaveUpload("{\"cut"), "Error invalid"},
        {castleSaveUpload(std::string(3 << 20, '1')), "too large"},
        {racingReceipt({""}), "Error missing parameter"},
        {Request(1), "unknown command"},
    };
    for (const auto& [request, words] : cases) {
        const Reply reply = ask(request);
        // Cut to 200 characters because one of the requests has a body of 3 MB.
        EXPECT_THAT(reply.text, HasSubstr(words)) << request.form().encode().substr(0, 200);
        EXPECT_FALSE(reply.says("true")) << reply.text;
    }
    EXPECT_TRUE(ask(checkParentName("Budi")).says("true")) << "a refused registration leaves nothing behind";
    // The refused list "1,999" also named marker 1. One bad number must void the whole list, not
    // just its own entry.
    EXPECT_EQ(ask(castleMarkerCounts()).as<JsonMarker>()->data.at(1).total, 0);
}

TEST_F(StandInTest, AFamilyCanCompleteItsAccountLater) {
    enter(registration({"Sari", "Ani", "2018-3-7", "P"}));
    EXPECT_EQ(messageOf(upgrade("Sari", sari)), "Successfully register");
    EXPECT_EQ(enter(login("Sari", sari)).propinsi, "");
    // The same two names are not refused as taken here; the second registration fills in the
    // province that the first left out.
    enter(registration({"Sari", "Ani", "2018-3-7", "P", "Bali"}));
    EXPECT_EQ(enter(login("Sari", sari)).propinsi, "Bali");

    // An account without a name, found by its identity only. Registering Budi with that identity
    // completes it, so the later login shows the child's name.
    EXPECT_EQ(messageOf(upgrade("", stranger)), "Successfully register") << "a guest signs in";
    EXPECT_EQ(enter(login("", stranger)).user_name, "");
    enter(family("Budi", stranger));
    EXPECT_EQ(enter(login("", stranger)).user_name, "Anak Budi");
}

TEST_F(StandInTest, AReferralLinksTwoFamilies) {
    const std::string code = enter(family("Sari")).referral_code;
    EXPECT_EQ(enter(family("Budi", {}, code)).upline_name, "Sari");
    // Counts for Budi, who entered last, as the castle score below counts for Dewi.
    ask(racingScore(17, 10000));
    enter(family("Dewi", {}, code));
    ask(castleScore(0, 5));

    // Sari logs in again because her account data comes with the login reply and the copy from her
    // registration is out of date.
    const auto account = enter(login("Sari", {}));
    EXPECT_THAT(account.referral.downline, ElementsAre("Budi", "Dewi"));
    EXPECT_EQ(account.downline_status.missions, "1") << "the bonus alone is no mission";
    // Sari has no score of her own; the 2 matches the number of families that used her code.
    EXPECT_EQ(ask(castleBoard(Board::Referral)).as<Princessliderboard>()->data.self_ranks.ScorePlayer, 2);
    EXPECT_TRUE(ask(racingBoard(Board::Referral)).says("Vrumbo Leaderboard Downline"));
}

TEST_F(StandInTest, BoardsRankRealScoresByWorldAndMonth) {
    for (const auto& [parent, score] : {std::pair{"A", 10}, {"B", 30}, {"C", 30}, {"D", 0}}) {
        enter(family(parent));
        ask(racingScore(2, score));
    }
    // D entered last and scored 0, which gives no rank.
    EXPECT_EQ(ask(racingBoard(Board::Monthly)).as<JsonLeaderBoard>()->data.self_ranks.RankingPlayer, "-");
    // Racing scores must not appear on the castle's board.
    EXPECT_THAT(ask(castleBoard(Board::Grand)).as<Princessliderboard>()->data.leaderboard, IsEmpty());
    EXPECT_EQ(state.account().monthly.is_show, "false");

    // The next month begins only if the test's clock starts after 1 January, since 1 + 30 is still
    // the 31st.
    wallClock().advance(30 * DateTime::secondsPerDay);
    const auto monthly = enter(login("A", {})).monthly;
    EXPECT_EQ(monthly.message, "Januari");
    // Last month's best by child's name: B and C with 30 each, then A with 10. D's zero is left
    // out.
    EXPECT_THAT(monthly.vrumbo_leaderboard, ElementsAre("Anak B", "Anak C", "Anak A"));

    const ScoreTotals totals = ask(racingScore(3, 5)).as<ScoreRespon>()->data;
    // A's 10 from track 2 and the new 5 make 15 in all, but track 3 alone has 5.
    EXPECT_EQ(std::pair(totals.all_score, totals.area_score), std::pair(15, 5));
    const auto ranks = [&](Board board) {
        std::string text;
        const auto rows = ask(racingBoard(board)).as<JsonLeaderBoard>().value().data.leaderboard;
        for (const auto& row : rows) text += fmt::format("{}.{}={} ", row.ranks, row.parent_uname, row.Score);
        return text;
    };
    // The new month starts empty, so only A's latest 5 is there.
    EXPECT_EQ(ranks(Board::Monthly), "1.A=5 ");
    // B and C share rank 1, and A comes third, not second, because two families are ahead.
    EXPECT_EQ(ranks(Board::Grand), "1.B=30 1.C=30 3.A=15 ");
}

TEST_F(StandInTest, MarkersCountOnceADayAndABadgePaysOnce) {
    enter(family("Sari"));
    ask(castleMarkers("3,7"));
    // The second report on the same day changes nothing.
    EXPECT_EQ(ask(castleMarkers("3,7")).as<JsonMarker>()->data.at(7).daily, 1);
    wallClock().advance(DateTime::secondsPerDay);
    const auto markers = ask(castleMarkers("3")).as<JsonMarker>().value().data;
    // A day later marker 3 goes up to 2, while 7 keeps its total of 1 and its count for the day is
    // back at 0.
    EXPECT_EQ(std::tuple(markers.at(3).total, markers.at(7).total, markers.at(7).daily), std::tuple(2, 1, 0));

    // The claim is answered with success each time, so only the points can show whether it paid
    // again. A score of 0 adds nothing and serves to read the total.
    const auto totalAfterClaim = [&] {
        EXPECT_EQ(messageOf(racingBadge(1)), "Successfully unlocked badge");
        return ask(racingScore(0, 0)).as<ScoreRespon>()->data.all_score;
    };
    const int reward = totalAfterClaim();
    EXPECT_GT(reward, 0);
    EXPECT_EQ(totalAfterClaim(), reward);
    const auto account = enter(login("Sari", {}));
    // Badge 1 of the racing game must not unlock badge 1 of the castle.
    EXPECT_EQ(std::pair(account.vrumbo_badge.at(1), account.castle_badge.at(1)),
              std::pair(Loose<int>(1), Loose<int>(0)));
}

TEST_F(StandInTest, AReceiptCodeWorksOnceAtItsOwnShop) {
    enter(family("Sari"));
    // BALAP1 needs its receipt number. The tries without it and with a wrong one do not use the
    // code up, as it still works below.
    EXPECT_EQ(messageOf(racingReceipt({"BALAP1"})), "Ticket was invalid");
    EXPECT_EQ(messageOf(racingReceipt({"BALAP1", "10000000002"})), "Ticket was invalid");
    EXPECT_EQ(messageOf(castleReceipt({"MOBIL1"})), "Ticket was invalid");
    EXPECT_EQ(ask(racingReceipt({"BALAP1", "10000000001"})).as<JsonUniqueCode>()->data.marker_id, "7");
    EXPECT_EQ(messageOf(racingReceipt({"BONUS1"})), "Success unlock bonus score");
    EXPECT_EQ(ask(racingScore(0, 0)).as<ScoreRespon>()->data.all_score, 500);
    // The leading space and the small letters are forgiven: this is the HEWAN1 that Budi tries
    // later.
    EXPECT_EQ(ask(castleReceipt({" hewan1"})).as<responseCode>()->data.marker_id, 6);
    // Lists the castle's card only; card 7 from the racing shop is not among them.
    EXPECT_THAT(enter(login("Sari", {})).castle_ticket_marker, ElementsAre(6));

    enter(family("Budi"));
    // A code is used up for all families, not just for the one that sent it.
    EXPECT_EQ(messageOf(castleReceipt({"HEWAN1"})), "Ticket was expired");
}

TEST_F(StandInTest, ServesStatusTimeAndPicturesButNoOtherFile) {
    EXPECT_EQ(await(engine, fetchServerTime()), wallClock().now());
    for (const char* file : {"Kejutan Referral Wendle.png", "bannerZR.png", "hadiahzr.png", "hadiahqv.png"})
        EXPECT_TRUE(await(engine, fetchPicture(address::banner(file)))) << file;
    const Banner::Data event = ask(eventBanner()).as<Banner>().value().data;
    // The links that the event reply hands out have to lead to pages that this server really has.
    for (const std::string& url : {event.path_event, event.link_event, address::termsPage(), address::storePage()})
        EXPECT_EQ(await(engine, http().get(url)).status, 200) << url;
    // A name that climbs out of the picture folder is answered like a missing file.
    EXPECT_EQ(await(engine, http().get(address::banner("../Android/../../app.pack"))).status, 404);

    // The rules file alone turns the status to "false", and it is read when the server starts,
    // hence the restart.
    restartWithRules(R"({"status": {"status": "false"}})");
    EXPECT_EQ(await(engine, fetchStatus()).as<ServerStat>()->status, "false");
}

}  // namespace
}  // namespace rz::backend
