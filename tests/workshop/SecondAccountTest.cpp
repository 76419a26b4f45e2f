/*
 * Drives the workshop's second backend client in two ways. SecondClientTest calls its operations
 * directly against a FakeHost and compares the outcome codes, the forms sent and the log.
 * DebugPanelTest plays the CloudDebug scene in the whole game and compares the save in the cloud
 * with the one on the server. The client takes its form fields from static members of
 * NewRegisterManager and from the gateway's G_info, so these are filled in before any operation
 * runs.
 */
#include <gmock/gmock.h>

#include "engine/storage/Settings.h"
#include "shell/account/LoginState.h"
#include "shell/backend/Commands.h"
#include "shell/cloud/GooglePlayManager.h"
#include "support/Await.h"
#include "support/CloudTest.h"
#include "support/FakeHost.h"
#include "support/PlayTest.h"
#include "workshop/account/ApiConfiguration.h"
#include "workshop/account/NewRegisterManager.h"
#include "workshop/cloud/NewGooglePlayData.h"
#include "workshop/cloud/RegistSave.h"

namespace rz::workshop {
namespace {

namespace api = ApiConfiguration;
using testing::ElementsAre;

class SecondClientTest : public CloudTest {
protected:
    // The host is already listening here, since members are built before this body runs. The
    // values come back as form fields in the tests below, such as parent_uname=Ibu and gids=G.
    SecondClientTest() {
        settings().set("backend.second_api", host.url("/second"));
        newGateway().G_info = {.UserToken = "T", .gids = "G"};
        NewRegisterManager::app_version = "2.5";
        NewRegisterManager::DataRegister = {
            .ParentUserName = "Ibu", .ChildUserName = "Ani", .birthday = "2019-3-7", .gender = "P"};
    }

    FakeHost host;
    LoginState live;
};

TEST_F(SecondClientTest, JudgesEachReplyByItsFirstKnownPhrase) {
    using Operation = Task<std::string> (*)();
    const Operation checkName = [] { return api::CheckParentUname("Ibu"); };
    // Operations differ in how they take the same trouble. Text that isn't JSON makes the name
    // check give 403, while registering hands it back as it came. Status 500 still lets the name
    // check return its message, but turns a login into Error Connection.
    const std::tuple<Operation, FakeHost::Answer, const char*> cases[] = {
        {checkName, {R"({"message": "was unique, Username was exists"})"}, "505"},
        {checkName, {R"({"message": "Sibuk"})", 500}, "Sibuk"},
        {checkName, {"<html>"}, "403"},
        {api::RegisterUser, {"Parent was exists"}, "2"},
        {api::RegisterUser, {"Username was exists"}, "3"},
        {api::RegisterUser, {"<html>"}, "<html>"},
        {api::Login, {R"({"message": "Please update latest version"})"}, "0"},
        {api::Login, {R"({"message": "Invalid credentials"})"}, "2"},
        {api::Login, {R"({"message": "Welcome back"})", 500}, "Error Connection"},
        {api::Login, {.text = R"({"message": "Welcome back"})", .cutShort = true}, "403"},
    };
    // Each round replaces the answer at the same path, so the cases run strictly one after
    // another.
    for (const auto& [operation, answer, outcome] : cases) {
        host.answer("/second", answer);
        EXPECT_EQ(await(engine, operation()), outcome) << answer.text;
    }
    // The two Welcome back replies came later but failed, by status 500 and by a cut text, so the
    // last message kept is the one before them.
    EXPECT_EQ(NewRegisterManager::sign->message, "Invalid credentials");
    // The second client keeps its sign-in to itself and leaves the game's own LoginState alone.
    EXPECT_FALSE(live.sign);
}

TEST_F(SecondClientTest, LeavesTheIdentityOutOnlyWhereAFamilyMaySkipIt) {
    host.answer("/second", {"{}"});
    // Drops gids and tokens from registering and logging in. Upgrading and deleting send them all
    // the same.
    NewRegisterManager::skipGoogle = true;
    await(engine, api::RegisterUser());
    await(engine, api::Login());
    await(engine, api::Upgrade());
    // Sends its own app_version of 1, not the 2.5 set in the constructor.
    EXPECT_EQ(await(engine, api::DeleteSaveFileServer("G", "T")), std::nullopt);
    EXPECT_THAT(host.heard(),
                ElementsAre("cid=10009&parent_uname=Ibu&user_name=Ani&birthday=2019-3-7&gender=P&app_version=2.5",
                            "cid=10003&parent_uname=Ibu&app_version=2.5",
                            "cid=10001&parent_uname=Ibu&gids=G&tokens=T&app_version=2.5",
                            "cid=50002&gids=G&tokens=T&app_version=1"));
}

// Every secret here starts with the word hidden, whether it is sent, echoed in a message or
// returned as a token, so one search of the log covers them all.
TEST_F(SecondClientTest, KeepsPasswordsAndTokensOutOfTheLog) {
    settings().set("backend.test_api", host.url("/second"));
    host.answer("/second", {R"({"message": "true, hidden-1", "data": {"access_token": "hidden-2"}})"});
    GooglePlayManager::Instance->G_info.UserToken = "hidden-3";
    // Debug lets the most through to the log. The level goes back to Info before the checks.
    log::setLevel(log::Level::Debug);
    testing::internal::CaptureStderr();
    await(engine, ApiData::LoginUser("Ibu", "hidden-1"));
    host.answer("/second",
                {R"({"message": "Welcome back", "data": {"access_token": "hidden-4", "user_key": "hidden-5"}})"});
    await(engine, api::LoginServer("G", "hidden-3"));
    await(engine, api::Login());
    await(engine, api::RegisterUser());
    await(engine, api::Upgrade());
    const std::string logged = testing::internal::GetCapturedStderr();
    log::setLevel(log::Level::Info);
    // Shows that requests were logged at all; an empty log would pass the next check for nothing.
    EXPECT_THAT(logged, testing::HasSubstr("10006"));
    EXPECT_THAT(logged, testing::Not(testing::HasSubstr("hidden")));
}

class DebugPanelTest : public PlayTest {
protected:
    /// Runs the chain from a fresh sign-in.
    void connect() {
        // Signing out makes the service ask again, which the script needs in order to press
        // Izinkan.
        cloudGames().signOut();
        play("scene CloudDebug\ntap-when Hubungkan\ntap-when Izinkan");
    }

    /// Registers, logs in through the panel, and uploads the cloud's copy to the server.
    void leaveASaveOnTheServer() {
        play("include workshop/steps/register_in_cloud.play");
        connect();
        play("until \"OPEN SCENE ASSETBUNDLE!\"\ntap-when \"Simpan ulang\"\nwait 0.5");
        // Kept in the fixture because saveOnServer() sends it, also after connect() has loaded the
        // scene anew.
        userKey = NewGooglePlayData::Instance->GetUserKey();
        ASSERT_NE(saveOnServer(), "");
    }

    std::string saveOnServer() {
        const auto reply = await(player().game.engine, backend::racingSaveDownload().with("user_key", userKey).send());
        return reply.as<JsonSaveData>().value().data.user_data;
    }

    std::string userKey;
};

TEST_F(DebugPanelTest, SendsANewPlayerToRegister) {
    play("scene CloudDebug\ntap-when Hubungkan\ntap-when Izinkan\nuntil \"OPEN SCENE REGISTER\"");
    // The sign-in from the first press still holds, so this one needs no Izinkan.
    play("tap-when Hubungkan\nuntil \"USER ALREADY LOGIN!\"");
}

TEST_F(DebugPanelTest, OverlappingCommitsDoNotEmptyTheSaves) {
    leaveASaveOnTheServer();
    const std::string save = saveOnServer();
    NewGooglePlayData& gateway = *NewGooglePlayData::Instance;
    gateway.JsonSaveString = save;
    // No frame runs between the two calls, so the second commit starts before the engine has
    // stepped the first any further.
    gateway.OpenSave(true);
    gateway.OpenSave(true);
    play("wait 1\nexpect-file cloud/saves/RegistSave.json \"Bunda Sari\"");
    EXPECT_EQ(saveOnServer(), save);
}

TEST_F(DebugPanelTest, DeletesTheServersSaveOnlyWhenTheCloudIsKnownToHaveNone) {
    leaveASaveOnTheServer();
    // A cloud that can't be read may still hold a save, so the chain must stop at the failure and
    // leave the server's copy.
    play("cloud-reads off");
    connect();
    // The extra second gives a mistaken deletion time to reach the server before the check.
    play("until \"Load File Failed\"\nwait 1\ncloud-reads on");
    EXPECT_NE(saveOnServer(), "");

    // Now the cloud can be read and really has no save, the one case in which the server's copy
    // goes.
    await(player().game.engine, RegistSave::remove());
    connect();
    play("until \"SUCCESS DELETE FILE IN SERVER\"");
    EXPECT_EQ(saveOnServer(), "");
}

}  // namespace
}  // namespace rz::workshop
