/*
 * Plays the game against a backend whose replies are spoiled in one particular way per test
 * parameter, and checks that it stays playable and keeps its saves. A test first plays with the
 * honest host, then turnHostile() points the settings at a FakeHost that relays to the honest one
 * and passes each reply through the parameter's spoil function. Scripts then run through
 * attempt(), which tolerates a script that cannot finish but not a game that hangs, offers nothing
 * to tap or lets an error escape.
 */
#include "engine/core/DateTime.h"
#include "engine/core/Text.h"
#include "hardening/Wild.h"
#include "records/SaveFiles.h"
#include "shell/backend/Fetch.h"
#include "support/FakeHost.h"
#include "support/PlayTest.h"

namespace rz {
namespace {

using Answer = FakeHost::Answer;

// One way for a backend to misbehave. The spoil function gets the honest reply's text and returns
// what the game receives instead; it is null where nothing answers at all.
struct Backend {
    std::string name;
    std::function<Answer(std::string)> spoil;
    bool gone = false;        ///< nothing listens where it was: every connection is refused at once
    bool keepsLogin = false;  ///< what it spoils costs the family no more than a part of the login reply

    // The test names are made from this output, so each name must be unique and consist of
    // letters, digits or underscores.
    friend std::ostream& operator<<(std::ostream& out, const Backend& backend) { return out << backend.name; }
};

// Each entry here has a spoil function, which BrokenDownload depends on, as it calls that function
// without a check.
std::vector<Backend> brokenBackends() {
    return {
        {"Honest", [](std::string text) { return Answer{text}; }, false, true},
        {"Hangs", [](std::string) { return Answer{.hangs = true}; }},
        {"HangsUp", [](std::string text) { return Answer{.text = text, .cutShort = true}; }},
        {"Error500",
         [](std::string text) {
             return Answer{text, 500};
         }},
        {"SaysNothing", [](std::string) { return Answer{"{}"}; }},
        {"Garbage", [](std::string text) { return Answer{"<html>\xff\xfe{}" + text.substr(0, text.size() - 2)}; }},
    };
}

std::vector<Backend> backends() {
    std::vector<Backend> all = brokenBackends();
    all.push_back({"Gone", nullptr, true});
    // The server's clock, which the daily rewards and the pets' days count from.
    for (const auto& [name, time] : {std::pair{"YearOne", "01-01-0001 00:00:00"}, {"Year9999", "31-12-9999 23:59:59"}})
        all.push_back({name, [time](std::string text) {
                           // A reply that parses as a server time is replaced by the extreme one;
                           // other replies pass through unchanged.
                           return Answer{DateTime::parse(trimmed(text), backend::serverTimePattern) ? time : text};
                       }});
    all.push_back({"SaysNo", [](std::string text) { return Answer{replaced(text, "\"true\"", "\"false\"")}; }});
    // The lambda copies the wildness, as the backend outlives this loop.
    for (const Wildness& wildness : everyWildness())
        all.push_back({wildness.name, [=](std::string text) { return Answer{wildness.spoilText(text)}; }, false,
                       wildness.name == std::string_view("OddEntries")});
    return all;
}

// These are macros because the compiler joins adjacent string literals, which puts the way into
// the hall or the hub in front of an errand's own steps.
#define IN_HALL "scene PrincessMainHall\ninclude steps/close_hall_popups.play\n"
#define IN_HUB "scene MainMenu\nwait 1\ntap-if Close\nwait 0.5\n"

/// The screens that send something.
constexpr const char* errands[]{
    IN_HALL "tap Peringkat\ntap-when Close 5\nwait 1\ntap Grand\nwait 1\ntap Referral",
    IN_HALL "tap Kode\ntap-when Warungo\ntap-when KodeUnik\ntype HEWAN1\ntap Kirim",
    IN_HALL "tap Koleksi\nwait 1",
    "scene PrincessScanMarker\nwait 1\ntap-if Oke\ncamera cards/castle/12-rimba.png\nuntil Rimba 3\ncamera off",
    "scene PrincessMiniGameFarming\nwait 2",
    "scene PrincessChampionSelfie\nwait 2",
    IN_HUB "tap Peringkat\ntap-when Close 5\nwait 1\ntap grand\nwait 1\ntap referral",
    IN_HUB "tap 'Kode Unik'\ntap Warungo\ntap inputKodeUnik\ntype MOBIL1\ntap Kirim",
    IN_HUB "tap 'Kode Unik'\ntap Warungo\ntap inputKodeUnik\ntype BONUS1\ntap Kirim",
    IN_HUB "tap Lencana\ntap buttonClaim",
    "scene CarScan\ncamera cards/racing/37-kilat-biru.png\nuntil Berhasil 3\ncamera off",
    "scene dinoTrack0\ninclude steps/start_race.play\ndrive",
    "scene 'Champion Selfie'\nwait 2",
};

// True while one of the game's waiting messages is on the screen.
bool gameWaits() {
    return std::ranges::any_of(std::array{"Mengirim", "Tunggu sebentar", "Memuat"}, playtest::showsText);
}

class HostileBackend : public PlayTest, public testing::WithParamInterface<Backend> {
protected:
    /// Plays as far as the backend allows. Whatever came of it, the game must stop waiting and take a tap.
    void attempt(const char* errand) {
        SCOPED_TRACE(errand);
        try {
            play(errand);
        } catch (const std::runtime_error& error) {
            // A spoiled reply may keep a script from reaching its next step, which is no failure
            // in itself. With the honest backend the scripts must run to their end, or the other
            // cases would prove little.
            EXPECT_NE(GetParam().name, "Honest") << error.what();
        }
        player().wait(1);
        EXPECT_TRUE(player().waitUntil(std::not_fn(gameWaits), patience)) << playtest::describeScreen();
        EXPECT_FALSE(playtest::tappables().empty()) << playtest::describeScreen();
        EXPECT_EQ(log::escapedCount(), 0);
    }

    /// The visit to the hub passes it on to the backend and the cloud.
    void earnABadge() {
        // Changes the saved file directly rather than racing 500 laps. The scenes played
        // afterwards then pick the record up from disk.
        VrumboPlayerData record = loadRacingFile().value();
        record.specialList = {"a", "b", "c"};
        record.totalLaps = lapsBefore;
        saveRacingFile(record);
        play("scene MainMenu\nwait 1\nscene Register\nwait 1");
    }

    void turnHostile() {
        player();
        // The honest address has to be read before the setting is overwritten below, since the
        // relay forwards to it.
        honestHost = settings().text("backend.host");
        if (GetParam().spoil) host.relay(honestHost, GetParam().spoil);
        settings().set("backend.host", hostileUrl());
    }

    std::string hostileUrl() const { return GetParam().gone ? goneHost : host.url(); }

    void logInAgain() {
        // Clearing the flag makes the Register scene log in anew, this time through the spoiled
        // backend.
        loginState().login = false;
        attempt("scene Register\nuntil HAI 3");
    }

    static constexpr int patience = 60, lapsBefore = 500;
    FakeHost host;
    // The temporary host is gone at the end of this line, so its address is well formed but has no
    // listener.
    const std::string goneHost = FakeHost().url();
    std::string honestHost;
};

TEST_P(HostileBackend, LeavesTheGamePlayableAndTheSavesWhole) {
    play("include enter_hall.play\nscene MainMenu\ninclude steps/claim_reward.play\nscene Register\nwait 1");
    earnABadge();
    const auto account = loginState().sign;
    turnHostile();
    logInAgain();
    if (GetParam().keepsLogin) EXPECT_TRUE(loginState().login) << "an entry of the wrong kind refused the whole reply";
    // The family stays logged in where the new login fails, so that the other screens have something to send.
    if (!loginState().sign) loginState().sign = account;
    // Each errand is an attempt of its own, so one that breaks off does not keep the next from
    // running.
    for (const char* errand : errands) attempt(errand);

    EXPECT_TRUE(loadAccountFile());
    EXPECT_EQ(loadCastleFile().value().PrincessType, 2);
    // At least, not exactly: one of the errands drives a race, which may add laps.
    EXPECT_GE(loadRacingFile().value().totalLaps, lapsBefore);
}

TEST_P(HostileBackend, LetsANewFamilyTryAgain) {
    play("include steps/fill_forms.play");
    turnHostile();
    // The worlds are downloaded from the content host, so that is turned hostile as well.
    settings().set("content.host", hostileUrl());
    attempt("tap Daftar\ntap Lewati\nuntil HAI 3\ninclude steps/download_worlds.play");
    attempt("scene Register\nwait 1");
}

using BrokenDownload = HostileBackend;

TEST_P(BrokenDownload, NeverCostsANewPhoneTheFamilysOnlyCopy) {
    play("include steps/register_without_cloud.play\nscene MainMenu\nwait 1\nscene Register\nwait 1");
    earnABadge();
    // With the local file gone, the copy in the cloud is the last one left.
    std::filesystem::remove(folders().data / racingFileName);

    // Only the downloads of the saves fail.
    turnHostile();
    // This relay takes the place of the one turnHostile() set up, and spoils just the replies that
    // contain user_data, so that the login can still succeed.
    host.relay(honestHost,
               [](std::string text) { return contains(text, "user_data") ? GetParam().spoil(text) : Answer{text}; });
    logInAgain();
    // With a spoiled download the hub may start from an empty record, and that must not replace
    // the cloud's copy.
    if (loginState().login) play("scene MainMenu\nwait 1");

    settings().set("backend.host", honestHost);
    // Whatever the spoiled visit left on the phone is removed, so the 500 laps checked below have
    // to come from the cloud.
    std::filesystem::remove(folders().data / racingFileName);
    logInAgain();
    play("scene MainMenu\nwait 1");
    EXPECT_EQ(loadRacingFile().value().totalLaps, lapsBefore);
}

INSTANTIATE_TEST_SUITE_P(, HostileBackend, testing::ValuesIn(backends()), testing::PrintToStringParamName());
// Gone is left out, as it has no spoil function for the test to call.
INSTANTIATE_TEST_SUITE_P(, BrokenDownload, testing::ValuesIn(brokenBackends()), testing::PrintToStringParamName());

}  // namespace
}  // namespace rz
