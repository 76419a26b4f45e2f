/*
 * Redeems receipt codes against a local host whose reply each test dictates, then checks the
 * headline shown and what was added to the lists in SavedScripts. The message decides first
 * whether the code is accepted, and the marker number then decides what is granted.
 */
#include "racing/store/SavedScripts.h"
#include "racing_ui/PostToDatabase.h"
#include "shell/backend/Addresses.h"
#include "support/Await.h"
#include "support/StoreTest.h"

namespace rz::racing {

class ReceiptCodeTest : public StoreTest {
protected:
    ReceiptCodeTest() {
        assets().mount(Folders::baked() / "racing.pack");
        logIn();
        enter<SavedScripts>("Codes");
    }

    // The reply is set up before the request goes out. The host wants a path, so its own address
    // is cut from the front of the API address.
    PostToDatabase::Redemption redeem(std::string_view message, std::string_view marker) {
        host.answer(address::api().substr(host.url().size()),
                    {fmt::format(R"({{"message":"{}","data":{{"marker_id":"{}"}}}})", message, marker)});
        return await(engine, PostToDatabase::PostKodeUnik({"CODE"}));
    }
};

TEST_F(ReceiptCodeTest, TheMarkerNumberDecidesWhatIsGranted) {
    // Marker 29 comes twice and is reported as a success both times, but its car is listed once.
    // Power-ups are numbered from marker 30, so 30 gives 0 and 43 gives 13.
    for (const auto& [marker, kind] : std::vector<std::pair<const char*, std::string>>{
             {"29", "mobil"}, {"29", "mobil"}, {"30", "PowerUp"}, {"43", "PowerUp"}, {"44", "Spesial"}})
        EXPECT_EQ(redeem("Success unlock marker", marker).headline, "Berhasil mengaktifkan " + kind);
    EXPECT_EQ(SavedScripts::carList.size(), 1u);
    EXPECT_EQ(SavedScripts::powerupList, (std::vector{0, 13}));
    EXPECT_EQ(enter<SavedScripts>("Later").unlockByCode,
              (std::vector<std::string>{SavedScripts::carList[0], "0", "13", "SUPER_PAPA_normal"}));
}

TEST_F(ReceiptCodeTest, ARefusalOrAStrangeMarkerGrantsNothing) {
    // Below the range, above it, empty, a digit with a letter behind it, and a number too large
    // for 32 bits.
    for (const char* marker : {"-1", "50", "", "7x", "99999999999"})
        EXPECT_EQ(redeem("Success unlock marker", marker).headline, "Tidak terhubung ke database") << marker;
    EXPECT_EQ(redeem("Ticket was expired, Ticket was invalid", "1").headline, "Kode salah");
    EXPECT_EQ(redeem("Error missing parameter", "1").headline, "Kode salah");
    EXPECT_TRUE(store().unlockByCode.empty());
}

}  // namespace rz::racing
