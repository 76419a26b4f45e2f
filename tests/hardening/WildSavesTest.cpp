/*
 * Runs the live scenes on saves that are well-formed but hold spoiled values, once for each way of
 * spoiling in everyWildness. The set-up plays far enough for real saves to exist. The test first
 * spoils the gateway's document and then, before each scene, the save files and the prefs again,
 * since play in between may have written them anew.
 */
#include <gmock/gmock.h>

#include "engine/core/Text.h"
#include "engine/storage/JsonFile.h"
#include "hardening/LiveScenes.h"
#include "hardening/Wild.h"
#include "records/Bounds.h"
#include "records/SaveFiles.h"
#include "shell/cloud/GooglePlayManager.h"
#include "support/PlayTest.h"

namespace rz {
namespace {

/// Keys that the family of these tests has not written yet.
constexpr const char* otherPrefs = R"({"HowManyPlayers": 1, "PlayedTime": 1, "SelectedPrincess": 1, "currentStage": 1,
    "CurrentScore": 1, "DifficultyChoise": 1, "CameraPosition": 0.5, "PosisiKamera": 0.5})";

/// The backend's and the cloud's copies reach the stores through the gateway's document, so that stands for both.
class WildSaves : public PlayTest, public testing::WithParamInterface<Wildness> {
protected:
    void SetUp() override {
        play("include enter_hall.play\nscene MainMenu\ninclude steps/claim_reward.play\nscene Register\nwait 3");
    }

    // Goes through JSON text and back, as a stored record does. If the spoiled text no longer
    // reads as a Record, the record is used as it was.
    template <class Record>
    static Record spoiled(const Record& record) {
        return tryFromJson<Record>(GetParam().spoil(toJson(record)).dump()).value_or(record);
    }

    static void spoilFiles() {
        saveCastleFile(spoiled(loadCastleFile().value()));
        saveRacingFile(spoiled(loadRacingFile().value()));
    }

    static void spoilPrefs() {
        for (const Json& stored : {Json::parse(otherPrefs), loadJsonFile<Json>(folders().data / "prefs.json")}) {
            const Json wild = GetParam().spoil(stored);
            for (const auto& [key, value] : wild.members()) {
                // Flags, lists and objects are skipped, so their keys keep the former value. A
                // number that WrongTypes made into a word lands as text under a key that held a
                // number.
                if (value.isText())
                    prefs().setText(key, value.text());
                else if (value.isInteger())
                    prefs().setInt(key, int(value.integer()));
                else if (value.isNumber())
                    prefs().setFloat(key, float(value.number()));
            }
        }
    }

    static void expectSoundFiles() {
        const auto canBeCountedOn = testing::AllOf(testing::Ge(0), testing::Lt(2 * highestSavedNumber));
        const LumoraCastlePlayerData castle = loadCastleFile().value();
        EXPECT_THAT(castle.listGardenSeed.at(0).SeedAmount, canBeCountedOn);
        EXPECT_THAT(loadRacingFile().value().totalLaps, canBeCountedOn);
        // at() throws for an index past the end, so giftPet must also name a pet in the list.
        EXPECT_GT(castle.ListDetailPet.at(castle.giftPet).PetMaxHP, 0);
    }
};

TEST_P(WildSaves, BreakNoScene) {
    UserSaveData& document = GooglePlayManager::Instance->userDetailInformation;
    document = spoiled(document);
    // Removed so that no sound save on disk can stand in for the spoiled document.
    for (const auto name : {castleFileName, racingFileName}) std::filesystem::remove(folders().data / name);
    play("scene PrincessMainHall\nwait 1\nscene MainMenu\nwait 1");
    expectSoundFiles();

    for (const char* scene : liveScenes) {
        SCOPED_TRACE(scene);
        spoilFiles();
        spoilPrefs();
        play(fmt::format("scene '{}'\nwait 1", scene));
        if (contains(scene, "Track")) play("include steps/start_race.play\nkey Up 2");
        play(fmt::format("monkey {}", std::getenv("RADEZIR_MONKEY_SECONDS") ?: "2"));
    }
    play("scene PrincessMainHall\nwait 1\nscene MainMenu\nwait 1");
    expectSoundFiles();
}

// The test names come from operator<< of Wildness, so each name there must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(, WildSaves, testing::ValuesIn(everyWildness()), testing::PrintToStringParamName());

}  // namespace
}  // namespace rz
