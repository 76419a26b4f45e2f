/*
 * Plays whole scan journeys by script, with card pictures held before the camera, taps and typed
 * codes, and then looks at the scene's nodes and the stored records. Within a test each `play`
 * goes on where the one before stopped, so the order of the scripts matters.
 */
#include <set>

#include "castle/raid/KnightAI.h"
#include "castle/store/PrincessSaveManager.h"
#include "racing/car/CarController.h"
#include "racing/race/Game_Manager.h"
#include "racing/store/SavedScripts.h"
#include "shell/scenes/ChangeScene.h"
#include "support/PlayTest.h"

namespace rz {
namespace {

class ScanJourney : public PlayTest {
protected:
    static bool shows(const std::string& name) { return shownBelow(world().scene(), name); }
    // A node that is missing and one that is there but inactive both count as not shown.
    static bool shownBelow(const Node& root, const std::string& name) {
        const Node* node = root.find(name);
        return node && node->active();
    }
    static LumoraCastlePlayerData& record() { return *castle::store().PSD; }

    // Expects to start on a scan screen. The popups are closed at the end so that they do not
    // stand in the way of the next tap.
    void backToHall() {
        play("camera off\ntap Back\nuntil-scene PrincessMainHall\ninclude steps/close_hall_popups.play");
    }
};

TEST_F(ScanJourney, AScannedPetMovesIntoTheHallAndReturnsFromDeath) {
    play("include enter_castle_scan.play\ncamera cards/castle/12-rimba.png\nuntil Rimba");
    // Looks below the node of card 12, so a Rimba elsewhere in the scene would not do.
    EXPECT_TRUE(shownBelow(*world().scene().find("castle/cards/12"), "Rimba"));
    backToHall();
    EXPECT_TRUE(shows("Pet 2"));

    // The clock leaps ahead while the scan screen is open; the death is announced after going
    // back.
    play(R"(tap Scan
            until-scene PrincessScanMarker
            clock +864000
            tap-when Back
            until "Dragon Telah Mati"
            include steps/close_hall_popups.play)");
    EXPECT_FALSE(shows("Pet 2"));

    play("tap Scan\nuntil-scene PrincessScanMarker\ncamera cards/castle/12-rimba.png\nuntil Rimba");
    backToHall();
    EXPECT_TRUE(shows("Pet 2"));
}

TEST_F(ScanJourney, OneSightingGivesOneGrant) {
    // A scan type left over from the racing world is nothing to the castle.
    ChangeScene::ScanType = "PowerUpScan";
    // Card 45 stays in view for five seconds and counts once. Card 0 follows with no empty picture
    // in between and counts nothing.
    play(
        "scene PrincessScanMarker\ncamera cards/castle/45-ksatria.png\nwait 5\ncamera cards/castle/0-bara.png\nwait 1");
    EXPECT_EQ(record().listMQ[45].MarkerQuot, 1);
    EXPECT_EQ(record().listMQ[0].MarkerQuot, 0);

    // Dropping a picture takes the last one away first.
    play("drop cards/castle/45-ksatria.png\nwait 1\npinch Viewfinder 100\nwait 1");
    EXPECT_EQ(record().listMQ[45].MarkerQuot, 2);
    EXPECT_LT(cameraDevice().frame()->image.size.y, 700);
}

TEST_F(ScanJourney, TheSurprisePackagingGrantsWhomItShows) {
    play("scene PrincessScanMarker");
    std::set<bool> seen;
    for (int time = 0; time < 8; ++time) {
        // Cleared in each round, or a knight won earlier would hide what this sighting granted.
        record().DK.KnightExist = false;
        play("camera cards/castle/pack8-kejutan.png\nwait 0.2");
        EXPECT_EQ(shows("Ksatria"), record().DK.KnightExist);
        // Together with the line above: exactly one of the two figures is shown, and the knight is
        // granted just when it is his.
        EXPECT_NE(shows("Penyihir"), record().DK.KnightExist);
        seen.insert(record().DK.KnightExist);
        // An empty picture ends the sighting, so the next round is a new one.
        play("camera off\nwait 0.1");
    }
    // Both outcomes must have come up within the eight rounds.
    EXPECT_EQ(seen.size(), 2);
}

TEST_F(ScanJourney, ACodeBringsItsPetAndMarksItsCardInTheBook) {
    // ISTANA1 also wants a transaction number: Kirim is missing after ten digits and there after
    // the eleventh. Sending the same code again is refused as used. In the second shop a wrong
    // code is refused, Hapus empties the field and takes Kirim away, and SATRIA goes through
    // without a number.
    play(R"(include enter_hall.play
            tap Kode
            tap-when Belanji
            tap KodeUnik
            type ISTANA1
            tap KodeTransaksi
            type 2000000000
            expect-no Kirim
            type 1
            tap Kirim
            until Selamat!
            tap Oke
            tap Kirim
            until "kode sudah terpakai"
            tap Oke
            tap Back
            tap Warungo
            tap KodeUnik
            type SALAH1
            tap Kirim
            until "kode salah"
            tap Oke
            tap Hapus
            expect-no Kirim
            tap KodeUnik
            type SATRIA
            tap Kirim
            tap-when Oke
            tap Back
            tap Back
            until-reachable Koleksi)");
    EXPECT_TRUE(world().scene().findBelow<castle::KnightAI>());
    EXPECT_TRUE(shows("Pet 4"));

    // The login reply lists cards won on another phone, among entries that are no card numbers at all.
    loginState().sign->data.castle_ticket_marker =
        fromJson<std::vector<Loose<int>>>(Json::parse(R"([26, "x", -1, {}, 50])"));
    play("tap Koleksi\ntap-when HalamanPipo\nexpect \"2 / 6\"");
    // Card 24 came with a code typed above and 26 with the login reply, so both have the badge; 25
    // between them stays locked.
    for (const int card : {24, 25, 26}) {
        const Node& entry = *world().scene().find(fmt::format("Kartu{}", card));
        EXPECT_EQ(shownBelow(entry, "LencanaKode"), card != 25);
        EXPECT_EQ(shownBelow(entry, "Terkunci"), card == 25);
    }
    // The card's text is still there 0.3 after Close and gone within 0.3 more, so it leaves
    // gradually.
    play("tap Kartu25\nuntil bersalju\nwait 1\ntap Close\nwait 0.3\nexpect bersalju\nuntil-no bersalju 0.3");
}

TEST_F(ScanJourney, AScannedCarIsRaced) {
    // Card 37 is turned down with a hint to try another, while 29 brings its car. The camera goes
    // off before 29 is shown again, so that the repeat is a fresh sighting. The drag moves the car
    // choice before the race starts.
    play(R"(include enter_hub.play
            tap Balapan
            tap-when Scan
            until-scene CarScan
            camera cards/racing/37-kilat-biru.png
            expect "kartu mobilmu"
            until "Coba kartu lain"
            expect-no Berhasil
            camera cards/racing/29-galaksi.png
            until "Berhasil mengaktifkan mobil"
            camera off
            until-no Berhasil
            camera cards/racing/29-galaksi.png
            until "Kamu sudah memiliki mobil ini"
            tap Back
            until "Pilih Mobil"
            wait 1
            drag 800,640 450,640 1
            wait 1
            tap Lanjut
            tap-when Lewati
            tap-when Lanjut
            tap-when DinoEra0
            until-scene dinoTrack0
            include steps/start_race.play
            drive 5)");
    // The repeated scan of card 29 added no third car.
    EXPECT_EQ(racing::SavedScripts::carList.size(), 2);
    EXPECT_TRUE(racing::SavedScripts::powerupList.empty());
    EXPECT_EQ(racing::Game_Manager::instance->carController().node().name, "Galaksi_Future");
}

}  // namespace
}  // namespace rz
