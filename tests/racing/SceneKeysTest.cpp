/*
 * Checks where the scene keys of the racing world lead and which hub page opens on arrival. The
 * scenes are bare: each holds a store and a scene changer, whose opened pages are collected in
 * `opened`. follow() starts from AfterRace, sets the era and track level, sends one key and
 * returns the name of the scene that is active afterwards.
 */
#include "racing/flow/RacingSceneChanger.h"
#include "racing/store/SavedScripts.h"
#include "support/StoreTest.h"

namespace rz::racing {
namespace {

/// Bare scenes under the racing world's names.
class SceneKeys : public StoreTest {
protected:
    SceneKeys() {
        assets().mount(Folders::baked() / "racing.pack");
        for (const char* name : {"MainMenu", "AfterRace", "CarScan", "PowerUpScan", "dinoTrack0", "presentTrack2",
                                 "futureTrack4", "futureTrack5"})
            scenes().add({int(scenes().all().size()), name, [this](Node& root) {
                              root.make<SavedScripts>("Store");
                              root.make<RacingSceneChanger>("Changer").opensHubPage.connect(
                                  root, [this](HubPage page) { opened.push_back(page); });
                          }});
    }
    std::string follow(const std::string& key, const std::string& era = "", int trackLevel = 0) {
        scenes().load("AfterRace");
        frames(1);
        // Pages opened by an earlier key, or while AfterRace loaded, are forgotten, so `opened`
        // tells of this key only.
        opened.clear();
        // Era and level are static and outlast a scene. They are set after the load, so that
        // nothing done while loading can change them.
        ChangeScene::namaEra = era;
        SavedScripts::trackLevel = trackLevel;
        ChangeScene::instance->ClickAsync(key);
        ChangeScene::instance->ClickAsync("PowerUpScan");  // a second tap changes nothing
        pass(1);
        return scenes().activeName();
    }

    std::vector<HubPage> opened;
};

TEST_F(SceneKeys, StartGameLeadsToTheNextTrackOrClosesTheEra) {
    EXPECT_EQ(follow("StartGame", "DinoEra", 0), "dinoTrack0");
    EXPECT_EQ(follow("StartGame", "NowEra", 2), "presentTrack2");
    EXPECT_EQ(follow("StartGame", "FutureEra", 4), "futureTrack4");
    // Without an era there is no next track, and the key leads nowhere.
    EXPECT_EQ(follow("StartGame", "", 0), "AfterRace");
    EXPECT_FALSE(store().isDinoComplete);

    // An era's tracks are numbered 0 to 4, so level 5 is past the last: the era is marked
    // complete, the hub opens on the choice of era, and the level goes back to 0.
    EXPECT_EQ(follow("StartGame", "DinoEra", 5), "MainMenu");
    EXPECT_TRUE(store().isDinoComplete);
    EXPECT_EQ(opened, std::vector{HubPage::ChooseEra});
    EXPECT_EQ(SavedScripts::trackLevel, 0);

    // Going to the hub by its own key closes a finished era too.
    EXPECT_EQ(follow("MainMenu", "NowEra", 5), "MainMenu");
    EXPECT_TRUE(store().isPresentComplete);

    // The last era ends with a final on its last track.
    EXPECT_EQ(follow("StartGame", "FutureEra", 5), "futureTrack5");
    EXPECT_EQ(follow("StartGame", "FutureEra", 6), "MainMenu");
}

TEST_F(SceneKeys, OnlyTheFirstWishedPageOpensAfterAScan) {
    // Both kinds of scan share the scene CarScan; ScanType tells it which one was asked for.
    EXPECT_EQ(follow("PowerUpScan"), "CarScan");
    EXPECT_EQ(ChangeScene::ScanType, "PowerUpScan");
    // Two pages are now wished for. The choice of power-ups opens and its flag is cleared, while
    // isCollection stays set.
    ChangeScene::isCollection = true;
    follow("MainMenu");
    EXPECT_EQ(opened, std::vector{HubPage::SelectPowerUp});
    EXPECT_TRUE(ChangeScene::isCollection);
    EXPECT_FALSE(ChangeScene::isScanPowerUp);
}

}  // namespace
}  // namespace rz::racing
