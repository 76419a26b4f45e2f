/*
 * Plays the hub's scenes through scripts and then reads what they leave behind in SavedScripts,
 * the prefs, the store, the audio state and the save file. Starting conditions come from rewriting
 * the racing save before MainMenu is entered again, or from changing the shared state directly
 * between two scripts. The order matters: a change has to be in place before the tap that opens
 * the page which reads it. Much of that state is static and outlives a scene, so several tests
 * visit the same scene twice and compare.
 */
#include <gmock/gmock.h>

#include "engine/audio/Audio.h"
#include "engine/scene/World.h"
#include "engine/storage/Prefs.h"
#include "racing/car/CarController.h"
#include "racing/garage/Catalog.h"
#include "racing/race/Game_Manager.h"
#include "racing/store/SavedScripts.h"
#include "racing_ui/carousel/Menu.h"
#include "records/SaveFiles.h"
#include "shell/account/LoginState.h"
#include "shell/scenes/ChangeScene.h"
#include "support/PlayTest.h"

namespace rz::racing {

using HubTest = PlayTest;
using testing::IsEmpty;

TEST_F(HubTest, TheCarLastCentredIsTheOneShownAndRaced) {
    play("setting racing.unlock_all_cars on\nscene MainMenu\ntap Balapan\nwait 0.5");
    // The reference is kept across both drags because neither script changes the scene. Tests that
    // enter MainMenu again look the row up afresh.
    const auto& row = world().scene().find("SelectCar")->get<Carousel::Menu>();

    play("drag 600,640 400,640 1\nwait 1");
    EXPECT_EQ(SavedScripts::selectCarIndex, 1) << "a slow drag settles on the nearest car";
    // This covers 600 units in 0.15 s, about 4000 a second, against 200 a second for the drag
    // above. It starts with car 1 centred and has to come to rest on car 7 or later.
    play("drag 800,640 200,640 0.15\nwait 1.5");
    EXPECT_GT(SavedScripts::selectCarIndex, 6) << "a flick carries on";
    EXPECT_TRUE(row.menuItems()[SavedScripts::selectCarIndex]->centred());

    const CarInfo& car = *findCar(SavedScripts::chosenCar()->carName);
    const auto onShow = world().scene().find("pivotToSpawnCar")->children();
    // Asserted rather than expected, because the next line indexes the first child.
    ASSERT_EQ(onShow.size(), 1u);
    EXPECT_EQ(onShow[0]->name, car.name);
    EXPECT_EQ(prefs().getFloat("CarRotationSpeed"), car.CarRotationSpeed);
    play("expect " + car.shownName());
}

TEST_F(HubTest, ACarThatTheCatalogueLacksIsNeverShownChosenOrRacedButStaysInTheSave) {
    play("scene MainMenu");
    const std::string unknown = "Komet_Esok", first = allCars()[0].name, second = allCars()[12].name;
    // The unknown car stands first so that the numberings drift apart. The second known car is at
    // 2 in this save, at 1 in the row of cards and at 12 in the catalogue, and mixing up any two
    // of them picks another car.
    saveRacingFile(
        {.carList = {unknown, first, second}, .statCar = {{unknown, 4}, {first, 0}, {second, 2}}, .newSaveGame = true});
    SavedScripts::selectCarIndex = 0;  // as if it had been chosen before
    play("scene MainMenu\ntap Balapan\nwait 0.5");
    const auto& row = world().scene().find("SelectCar")->get<Carousel::Menu>();
    ASSERT_EQ(row.menuItems().size(), 2u) << "left out of the car page";
    EXPECT_EQ(SavedScripts::chosenCar()->carName, first) << "the first car that can be shown";
    EXPECT_EQ(prefs().getInt("Player_0_CarLastSelection"), 0);
    play("expect " + findCar(first)->shownName());

    play("drag 600,640 400,640 1\nwait 1");
    EXPECT_EQ(SavedScripts::chosenCar()->carName, second);
    // The preference holds the catalogue position, 12, and not the card's position in the row,
    // which is 1.
    EXPECT_EQ(prefs().getInt("Player_0_CarLastSelection"), 12);
    EXPECT_EQ(world().scene().find("pivotToSpawnCar")->children().at(0)->name, second);
    EXPECT_EQ(loadRacingFile()->carList.at(0), unknown) << "a newer catalogue may know it";

    play("scene dinoTrack0\nwait 0.1");
    const CarController& raced = Game_Manager::instance->carController();
    EXPECT_EQ(raced.node().name, second);
    // The second car is saved with 2, which goes with 1.1 times the catalogue's top speed. The
    // values 4 and 0 belong to the other two entries, so a lookup by the wrong position would read
    // one of those.
    EXPECT_FLOAT_EQ(raced.maxSpeedDef, findCar(second)->MaxSpeed * 1.1f) << "at its own level";
}

TEST_F(HubTest, WithOnlyCarsThatTheCatalogueLacksTheCarPageShowsNoneAndLeadsNowhere) {
    play("scene MainMenu\ntap Balapan\nwait 0.5");
    // Seen first with the ordinary save, so that the missing button at the end is the effect of
    // the new save and not of a button that never shows.
    EXPECT_TRUE(world().scene().find("Lanjut")->get<Widget>().shown());
    saveRacingFile({.carList = {"Komet_Esok"}, .statCar = {{"Komet_Esok", 4}}, .newSaveGame = true});
    play("scene MainMenu\ntap Balapan\nwait 0.5\nexpect \"Belum ada mobil\"");
    EXPECT_THAT(world().scene().find("SelectCar")->get<Carousel::Menu>().menuItems(), IsEmpty());
    EXPECT_THAT(world().scene().find("pivotToSpawnCar")->children(), IsEmpty());
    EXPECT_EQ(SavedScripts::chosenCar(), nullptr) << "no race gives it experience";
    EXPECT_FALSE(world().scene().find("Lanjut")->get<Widget>().shown()) << "no race starts with a car not on show";
}

TEST_F(HubTest, TheTrackPageOpensWithoutAChosenCar) {
    play("scene MainMenu\ntap Balapan\ntap Lanjut\ntap Lewati\nwait 0.5");
    // The index is one past the last entry and so names no car. It is set after the car page has
    // been left, just before the tap that opens the track page.
    SavedScripts::selectCarIndex = int(SavedScripts::statCar.size());
    play("tap Lanjut\nwait 0.5\nexpect \"Lintasan Dino Era\"");
}

TEST_F(HubTest, SoundAndSteeringSettingsReachEveryRacingScene) {
    play("scene MainMenu\ntap Pengaturan\ntap BGM\ntap SFXSlider\ntap acc");
    const Quat knob = world().scene().find("knobSFX")->localRotation;
    // The knob turns from 118 degrees at silence down to -110 at full volume. At 0.5 that is 118 -
    // 114 = 4 degrees.
    const Quat expected = turnAbout(axis::forward, 118 - prefs().getFloat("SFXVolume") * 228);
    // A quaternion and its negative are the same rotation, so the size of the dot product is
    // compared with 1 and its sign is ignored.
    EXPECT_NEAR(std::abs(glm::dot(knob, expected)), 1, 1e-4) << "near 4 degrees at half volume";
    for (const char* scene :
         {"dinoTrack0", "futureTrack5", "AfterRace", "\"Champion Selfie\"", "CharacterCreation", "CarScan", "Menu"}) {
        SCOPED_TRACE(scene);
        // Both channels go back to their defaults before each scene, so a mute or volume seen
        // afterwards was applied by that scene and not left over from the one before.
        audio().music = audio().effects = {};
        play(fmt::format("scene {}", scene));
        EXPECT_TRUE(audio().music.mute);
        EXPECT_FALSE(audio().effects.mute);
        EXPECT_NEAR(audio().effects.volume, 0.5f, 0.02f);
    }
    EXPECT_TRUE(store().isAccOn);
}

TEST_F(HubTest, EachEraOpensOnceAndCountsTowardItsBadge) {
    const auto toEras = "scene MainMenu\ntap Balapan\ntap Lanjut\ntap Lewati\nwait 0.5";
    play(toEras);
    // The second visit finds the era already open and must not count it again, so the badge stays
    // at 1.
    play(toEras);
    EXPECT_TRUE(store().dinoIsUnlock);
    EXPECT_EQ(store().badgesList[5].badgeProgress, 1) << "the Dino era, once";
    EXPECT_EQ(ChangeScene::namaEra, "DinoEra");

    store().isDinoComplete = true;
    store().saveData();
    play(toEras);
    EXPECT_TRUE(store().presentIsUnlock) << "opened in the visit that finds the Dino era complete";
    EXPECT_FALSE(store().futureIsUnlock);
    EXPECT_EQ(store().badgesList[5].badgeProgress, 2);
    EXPECT_EQ(ChangeScene::namaEra, "NowEra");
    // Read from the file and not from the store, which shows that the new count was written out
    // and not just kept in memory.
    EXPECT_EQ(loadRacingFile()->badgesList[5].badgeProgress, 2);
}

TEST_F(HubTest, ANewFamilysCollectorBadgeCountsFromNothing) {
    play("scene MainMenu");
    // Leaves one car and nothing else in the collection, the least a family can have here. It is
    // done before the tap on Lencana, which opens the page that works out the count.
    SavedScripts::carList.resize(1);
    SavedScripts::powerupList.clear();
    SavedScripts::specialList.clear();
    play("tap Lencana");
    // Four moves lead from the badge at index 0 to the one at index 4, each with time for the page
    // to slide before the next tap.
    for (int badge = 1; badge <= 4; ++badge) play("tap MoveRight\nwait 0.6");
    // The stored count may lie below zero, while the page shows it as 0/25.
    EXPECT_EQ(store().badgesList[4].badgeProgress, -2) << "the first car alone";
    play("expect \"Kolektor Sejati\"\nexpect 0/25\nexpect-no -2/25");
}

TEST_F(HubTest, AShortWinnersListIsShownOnceARun) {
    play("scene MainMenu");
    // The reply is odd on purpose: is_show is text and not a boolean, and a number stands among
    // the names. Both must be read without losing Bimo. The visit to MainMenu before this had no
    // list to show and does not use up the single showing.
    loginState().sign = tryFromJson<JsonRespon>(
        R"({"data": {"monthly": {"is_show": "true", "message": "Mei", "vrumbo_leaderboard": [404, "Bimo"]}}})");
    play("scene MainMenu\nexpect \"Pemenang Bulan Mei 2021\"\nexpect Bimo\nexpect-no 404");
    play("scene MainMenu\nexpect-no Pemenang");
}

}  // namespace rz::racing
