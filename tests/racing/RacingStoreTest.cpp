/*
 * Checks the stored racing record: how entering a scene loads and repairs it, how cars, specials
 * and badges change in it, and what is posted for them. Many tests write a record with
 * saveRacingFile, enter the hub or a race, and then read the file again or the static fields of
 * SavedScripts. Where the account matters, the login reply has to be filled in before the hub is
 * entered, since the hub merges it with the record at that moment.
 */
#include <gmock/gmock.h>

#include "engine/core/Text.h"
#include "racing/garage/Catalog.h"
#include "racing/store/Markers.h"
#include "racing/store/SavedScripts.h"
#include "records/SaveFiles.h"
#include "support/StoreTest.h"

namespace rz::racing {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

class RacingStore : public StoreTest {
protected:
    RacingStore() { assets().mount(Folders::baked() / "racing.pack"); }

    SavedScripts& enterHub() { return enter<SavedScripts>("MainMenu"); }
    SavedScripts& enterRace() { return enter<SavedScripts>("dinoTrack0"); }
    static const std::string& marker(int number) { return urutanMarker().at(number); }
};

TEST_F(RacingStore, MarkersAreNumberedAndNamedAsTheCardsAre) {
    ASSERT_THAT(urutanMarker(), SizeIs(50));
    // markerNumber undoes the lookup by index: the name found at 7 has to give 7 again.
    for (int number = 0; number < 50; ++number) EXPECT_EQ(markerNumber(marker(number)), number);
    // The third part of a power-up's name, split at underscores, counts from 0 at
    // firstPowerUpMarker and so differs from the marker's own index.
    for (int number = 0; number < powerUpCount; ++number)
        EXPECT_EQ(parseInt(split(marker(firstPowerUpMarker + number), '_').at(2)), number);
}

TEST_F(RacingStore, OnlyTheHubGrantsAFirstCarAndItHasItsOwnStats) {
    // A race grants no car, so this experience has no car to go to. The call has to cope with that
    // and leave none chosen.
    enterRace().CheckExperience(100);
    EXPECT_EQ(SavedScripts::chosenCar(), nullptr);

    // The second visit shows that a garage which already has its first car is not given another.
    enterHub();
    enterHub();
    const auto cars = loadRacingFile()->statCar;
    ASSERT_THAT(cars, SizeIs(1));
    // The first car is one of the markers 0 to 8. value() throws if the name is no marker at all,
    // which fails the test too.
    EXPECT_LT(markerNumber(cars[0].carName).value(), 9);
    EXPECT_EQ(cars[0].speed, findCar(cars[0].carName)->MaxSpeed);
    EXPECT_THAT(host.heard(), IsEmpty());
}

TEST_F(RacingStore, ASaveOfCarsThatNoneOfTheCatalogueKnowsKeepsThemAndIsGivenNoFirstCar) {
    // The name is not in the catalogue, but the garage still counts as filled, so both the name
    // and level 3 have to survive the visit.
    saveRacingFile({.carList = {"Komet_Esok"}, .statCar = {{"Komet_Esok", 3}}, .newSaveGame = true});
    enterHub();
    const auto cars = loadRacingFile()->statCar;
    ASSERT_THAT(cars, SizeIs(1)) << "the first car is for an empty garage only";
    EXPECT_EQ(cars[0].carName, "Komet_Esok");
    EXPECT_EQ(cars[0].level, 3);
}

TEST_F(RacingStore, AnUntidyRecordIsMadeSafeToIndex) {
    saveRacingFile({.carList = {marker(3), marker(1), marker(3)},
                    .powerupList = {33, 3, -1, 20, 0},
                    .bintangDinoEra = {1},
                    .badgesList = {},
                    .statCar = {{marker(1) + "(Clone) ", 99}, {marker(1), 2}},
                    .newSaveGame = true});
    // Entering a race is enough for the repair; the hub is not needed.
    const SavedScripts& saved = enterRace();

    // statCar ends up in the order of carList without its duplicate: marker 3, then marker 1.
    // Marker 1 has two entries, and the first one wins once "(Clone) " is cut from its name; its
    // level 99 is brought down to the last level. The later entry with level 2 is dropped.
    ASSERT_THAT(saved.statCar, SizeIs(2));
    EXPECT_EQ(saved.statCar[0].carName, marker(3));
    EXPECT_EQ(saved.statCar[1].level, lastCarLevel());
    // 33, -1 and 20 are dropped, and the two numbers left keep their order.
    EXPECT_THAT(saved.powerupList, ElementsAre(3, 0));
    // Short lists are filled up to their full length, so code that indexes them by era or by badge
    // stays in range.
    EXPECT_THAT(saved.bintangDinoEra, ElementsAre(1, 0, 0, 0, 0));
    EXPECT_THAT(saved.badgesList, SizeIs(11));
}

TEST_F(RacingStore, ASpecialLastsTheDayOfItsGrant) {
    constexpr double hour = 60 * 60;
    enterHub().AddSpecial("SUPER_MAMA_rare");
    // 14 hours after the grant it is still the same day, and 16 hours after it the next one has
    // begun. A special therefore ends with the calendar day, not after 24 hours.
    wallClock().advance(14 * hour);
    ASSERT_THAT(enterRace().statSpesials, SizeIs(1));
    EXPECT_EQ(SavedScripts::statSpesials[0].jumlah, 2);

    wallClock().advance(2 * hour);
    EXPECT_THAT(enterRace().statSpesials, IsEmpty());
    // Only the day's entry goes; the special itself stays in the list of those owned.
    EXPECT_THAT(SavedScripts::specialList, SizeIs(1));
}

TEST(RacingSpecial, ItsTierComesFromTheRarityInItsNameAndIsNoneWithout) {
    for (const auto& [name, tier] : {std::pair{"SUPER_PAPA_normal", 1},
                                     {"SUPER_MAMA_rare", 2},
                                     {"SUPER_PAPA_ultimate", 3},
                                     {"SUPER_MAMA", 0},
                                     {"", 0}})
        EXPECT_EQ(rarityTier(name), tier) << name;
}

TEST_F(RacingStore, ACarGainsOneLevelAtATimeAndStaysAtTheLast) {
    logIn();
    SavedScripts& saved = enterRace();
    saved.AddCar(marker(12));
    // The amount is the last entry of the experience table, yet one call raises the car by one
    // level only.
    saved.CheckExperience(maxExp().back());
    // The closing & matters in the match: without it, level 1 would also match 10 or 12.
    EXPECT_THAT(posted(20019), ElementsAre(HasSubstr("marker_id=12&marker_level=1&")));

    // Single points are enough to trigger the remaining levels, one for each call, and the level
    // has to stop at the last.
    for (std::size_t i = 0; i < maxExp().size(); ++i) saved.CheckExperience(1);
    EXPECT_EQ(loadRacingFile()->statCar.at(0).level, lastCarLevel());
}

TEST_F(RacingStore, TheHubSettlesLevelsAndBadgesWithTheLoginReply) {
    saveRacingFile({.carList = {marker(0), marker(1), marker(2), marker(3), marker(29)},
                    .powerupList = {31},
                    .specialList = {marker(45)},
                    .badgesList = {{true}, {false}, {true}, {true}},
                    .statCar = {{marker(0), 2}, {marker(1), 2}, {marker(2), 2}, {marker(3), 2}, {marker(29), 2}},
                    .newSaveGame = true});
    JsonRespon::Data& account = logIn();
    account.vrumbo_marker_levels = {2, 1, 3, 1000};
    account.vrumbo_badge = {0, 1, 1};
    enterHub();

    const VrumboPlayerData record = *loadRacingFile();
    std::vector<int> levels;
    for (const StatusCar& car : record.statCar) levels.push_back(car.level);
    // Reply levels are indexed by marker number, and the higher side wins: marker 1 keeps its 2
    // against 1, marker 2 rises to 3, and 1000 is capped at the last level. Marker 29 lies past
    // the end of the reply and keeps its 2.
    EXPECT_THAT(levels, ElementsAre(2, 2, 3, lastCarLevel(), 2));
    EXPECT_TRUE(record.badgesList[1].badgeClaim);
    // The marker numbers of the cars, the power-up and the special are joined into one list.
    EXPECT_EQ(SavedScripts::namaMarker, "0,1,2,3,29,31,45");
    EXPECT_THAT(posted(20012), SizeIs(1));
    // Only marker 1 was ahead of the account, so only its level is posted.
    EXPECT_THAT(posted(20019), ElementsAre(HasSubstr("marker_id=1&marker_level=2&")));
    // Badge 0 is claimed here but not in the account, so it is posted. Badge 1 is taken over from
    // the reply, badge 2 agrees, and badge 3, which the reply does not reach, is not posted.
    EXPECT_THAT(posted(20011), ElementsAre(HasSubstr("badge_id=0&")));
    EXPECT_THAT(posted(10015), SizeIs(1));
}

TEST_F(RacingStore, EntriesOfTheWrongKindInTheLoginReplyAreLeftOut) {
    saveRacingFile(
        {.carList = {marker(0), marker(1)}, .statCar = {{marker(0), 2}, {marker(1), 2}}, .newSaveGame = true});
    const auto reply = tryFromJson<JsonRespon>(R"({"message": "Welcome back", "data": {"user_key": "K",
        "vrumbo_marker_levels": ["tiga", 3.5e40], "vrumbo_badge": ["1", 1, {}, 1.5, null, 1],
        "vrumbo_marker": [1, "1"], "vrumbo_ticket_marker": ["x", 3]}})");
    ASSERT_TRUE(reply) << "an odd entry does not cost the family its login";
    state.sign = *reply;
    enterHub();

    const VrumboPlayerData record = *loadRacingFile();
    EXPECT_EQ(std::pair(record.statCar.at(0).level, record.statCar.at(1).level), std::pair(2, 2));
    std::string claimed;
    for (const BadgeList& badge : record.badgesList) claimed += badge.badgeClaim ? 'x' : '.';
    // An odd entry still takes up its place, so the two plain 1s at positions 1 and 5 claim badges
    // 1 and 5. The text "1", the object, 1.5 and null claim nothing.
    EXPECT_EQ(claimed, ".x...x.....");
    // An unreadable level must not be taken for a low one, or the record would seem ahead of the
    // account and be posted.
    EXPECT_THAT(posted(20019), IsEmpty());
}

TEST_F(RacingStore, ProgressComesBackFromTheCloudEvenIfTheNetworkHasGoneSince) {
    newSignedInGateway();
    logIn("ibu@keluarga.example");
    enterHub().totalLaps = 12;
    store().AddSpecial(marker(44));
    documentInCloud();
    // With the file gone and the network off, the next visit can read the 12 laps from neither of
    // them; they have to come from the cloud document obtained before.
    std::filesystem::remove(profile / racingFileName);
    http().setOnline(false);

    EXPECT_EQ(enterHub().totalLaps, 12);
    EXPECT_THAT(SavedScripts::statSpesials, IsEmpty()) << "the cloud copy does not know a special's day";
    // The restored record is also written to the file again.
    EXPECT_EQ(loadRacingFile()->totalLaps, 12);
}

}  // namespace
}  // namespace rz::racing
