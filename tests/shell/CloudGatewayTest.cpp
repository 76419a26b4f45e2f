/*
 * Checks how the cloud gateway signs in and how it reads, merges and writes the single document
 * that holds the registration and the progress in both worlds. Most tests fill the cloud through
 * an earlier gateway, start a new signed-in one and look at its data or at the document. outcome()
 * waits for a result; a call whose future is kept for later is still under way, which lets a test
 * put a save or an adopted copy between the start and the end of a read.
 */
#include <algorithm>

#include "support/CloudTest.h"

namespace rz {
namespace {

class CloudGateway : public CloudTest {
protected:
    /// An earlier run left 12 laps, 700 castle points and a parent's name.
    void fillCloud(const std::string& parent = "ibu") {
        GooglePlayManager& earlier = newSignedInGateway();
        earlier.userDetailInformation.vrumbo_data.totalLaps = 12;
        earlier.userDetailInformation.lumora_data->TotalScorePlayer = 700;
        earlier.userDetailInformation.registered_data.ParentUserName = parent;
        earlier.save();
        letCloudAnswer();
    }
    Path savedGameFile() const { return profile / "cloud/saves/RegistSave.json"; }
};

TEST_F(CloudGateway, ARefusedSignInCanBeTriedAgainAndThePlayerStaysTheSame) {
    GooglePlayManager& gateway = newGateway();
    playerAgrees = false;
    EXPECT_FALSE(outcome(gateway.LoginGoogle()));
    EXPECT_EQ(gateway.loginStatus, "gagal");
    // A read without a sign-in is Failed and not Absent, so it cannot be mistaken for an empty
    // cloud.
    EXPECT_EQ(outcome(gateway.load()), CloudLoad::Failed);

    playerAgrees = true;
    // The future is kept so that the next line sees the old status cleared before the answer is
    // in.
    const auto second = gateway.LoginGoogle();
    EXPECT_EQ(gateway.loginStatus, "");
    EXPECT_TRUE(outcome(second));
    const GoogleInformation first = gateway.G_info;

    EXPECT_EQ(newSignedInGateway().G_info.gids, first.gids);
    // One prompt was refused and one accepted; the new gateway then signed in without asking.
    // Signing out ends that, which makes the next sign-in the third prompt, though the player's
    // token stays the same.
    EXPECT_EQ(prompts, 2) << "a player who agreed is not asked again";
    GooglePlayManager::Instance->SignoutGoogle();
    EXPECT_EQ(newSignedInGateway().G_info.UserToken, first.UserToken);
    EXPECT_EQ(prompts, 3);
}

TEST_F(CloudGateway, ASecondGatewayLeavesTheFirstInPlace) {
    GooglePlayManager& first = newGateway();
    Ref<GooglePlayManager> second;
    world().replaceScene("Register", [&](Node& root) { second = root.make<GooglePlayManager>("Google"); });
    frames(1);
    EXPECT_FALSE(second);
    EXPECT_EQ(GooglePlayManager::Instance, &first);
}

TEST_F(CloudGateway, NamesSurviveInAnAsciiDocument) {
    EXPECT_EQ(outcome(newSignedInGateway().load()), CloudLoad::Absent);
    fillCloud("Zoë 👩");
    // The bytes are taken as unsigned char because, where char is signed, those from 0x80 up would
    // be negative and pass the comparison.
    EXPECT_TRUE(std::ranges::all_of(*readFile(savedGameFile()), [](unsigned char c) { return c < 0x80; }));
    EXPECT_EQ(documentInCloud().registered_data.ParentUserName, "Zoë 👩");
    EXPECT_EQ(GooglePlayManager::Instance->saveGoogle, "ada");
}

TEST_F(CloudGateway, ASaveBeforeTheFirstReadKeepsBothWorlds) {
    fillCloud();
    GooglePlayManager& gateway = newSignedInGateway();
    gateway.userDetailInformation.registered_data.ParentUserName = "ayah";
    // This gateway has not read the cloud yet, so its own data lacks the 12 laps and 700 points.
    // The save must combine its new name with them instead of overwriting them.
    gateway.save();

    const UserSaveData document = documentInCloud();
    EXPECT_EQ(document.registered_data.ParentUserName, "ayah");
    EXPECT_EQ(document.vrumbo_data.totalLaps, 12);
    EXPECT_EQ(document.lumora_data->TotalScorePlayer, 700);
}

TEST_F(CloudGateway, ALateReadDoesNotUndoAnAdoptedServerCopy) {
    fillCloud();
    GooglePlayManager& gateway = newSignedInGateway();
    const auto late = gateway.load();
    gateway.adoptServerCopy(VrumboPlayerData{.totalLaps = 30, .newSaveGame = true});
    // The flags decide: the racing copy is marked as new and wins over the read in progress, while
    // this one is not, so the castle ends with the cloud's 700 points and not with 1.
    gateway.adoptServerCopy(LumoraCastlePlayerData{.TotalScorePlayer = 1, .newSaveGames = false});

    EXPECT_EQ(outcome(late), CloudLoad::Found);
    outcome(gateway.load());
    EXPECT_EQ(gateway.userDetailInformation.vrumbo_data.totalLaps, 30);
    EXPECT_EQ(gateway.userDetailInformation.lumora_data->TotalScorePlayer, 700);
}

TEST_F(CloudGateway, AFailedReadEndsTheWaitAndLeavesTheCloudUntouched) {
    fillCloud();
    const auto before = readFile(savedGameFile());
    GooglePlayManager& gateway = newSignedInGateway();
    cloud.readsFail = true;
    const auto result = gateway.load();
    gateway.save();
    EXPECT_EQ(outcome(result), CloudLoad::Failed);
    EXPECT_TRUE(gateway.isLoaded);

    cloud.readsFail = false;
    gateway.userDetailInformation.vrumbo_data.totalLaps = 1;
    // The cloud can be read again, but the last read failed, so this save must not replace the 12
    // laps with 1. Only the successful load below allows saving again.
    gateway.save();
    letCloudAnswer();
    EXPECT_EQ(readFile(savedGameFile()), before);

    EXPECT_EQ(outcome(gateway.load()), CloudLoad::Found);
    EXPECT_TRUE(gateway.canSave());
}

// The parameters are taken by value because the routine goes on after the caller's statement has
// ended. The future is resolved also when no game was opened, so waiting for it ends.
Routine deleteSavedGame(std::string name, Future<bool> deleted) {
    const auto game = co_await cloudGames().open(name);
    deleted.resolve(game && co_await cloudGames().remove(*game));
}

TEST_F(CloudGateway, OnlyASavedGameCanBeDeleted) {
    fillCloud();
    // The first name points outside the saves folder and must not open; the second is the real
    // document, which is gone afterwards.
    for (const auto& [name, works] : {std::pair{"../account", false}, {"RegistSave", true}}) {
        const Future<bool> deleted;
        GooglePlayManager::Instance->run(deleteSavedGame(name, deleted));
        EXPECT_EQ(outcome(deleted), works) << name;
    }
    EXPECT_EQ(outcome(GooglePlayManager::Instance->load()), CloudLoad::Absent);
}

}  // namespace
}  // namespace rz
