/*
 * Redeems receipt codes against a test host and checks what each answer changes in the castle's
 * record, on the screen and in the requests sent on. redeem() prepares the host's reply, sends a
 * fixed voucher and receipt number, and lets a second pass so that the answer can arrive. Bad
 * answers are judged by comparing the whole record before and after, so that no change goes
 * unnoticed.
 */
#include <gmock/gmock.h>

#include "castle/codes/KodeUnikScript.h"
#include "castle/online/LumoraSendServer.h"
#include "castle/store/PrincessSaveManager.h"
#include "playtest/Sight.h"
#include "support/StoreTest.h"
#include "widgets/Basics.h"

namespace rz::castle {
namespace {

using playtest::showsText;

class ReceiptCode : public StoreTest {
protected:
    // Login, host address and the answer to the ping are in place before the store, the sender and
    // the code script are created. The script writes its messages into the result pop-up, so that
    // is made before it.
    void SetUp() override {
        logIn().access_token = "T";
        settings().set("content.host", host.url());
        host.answer("/ping", {});
        assets().mount(Folders::baked() / "castle.pack");
        enter<PrincessSaveManager>("Hall");
        scene().make<LumoraSendServer>("Sender");
        result = addScreen(scene(), castleTheme).add<CodeResult>("Result", fill());
        codes = scene().make<KodeUnikScript>("Codes", *result);
    }

    static LumoraCastlePlayerData& record() { return *store().PSD; }
    void redeem(const std::string& reply) {
        host.answer("/API", {reply});
        codes->sendCode({"ABC123", "12345678901"});
        pass(1);
    }
    // The id goes into the JSON without quotes, so a test can pass a number, a quoted string, null
    // or an array as it stands.
    void unlock(const std::string& id) {
        redeem(R"({"message": "Success unlock", "data": {"marker_id": )" + id + "}}");
    }

    Ref<CodeResult> result;
    Ref<KodeUnikScript> codes;
};

TEST_F(ReceiptCode, EachRangeOfMarkersGrantsItsOwn) {
    // Helps the family already has; the marker must add two to them and not set them to two.
    const int helps = record().DF.FairyQuota;
    for (const char* id : {"41", "42", "47", "49", "50", "51"}) unlock(id);

    EXPECT_TRUE(record().ListDetailPet[6].PetExist && record().ListDetailPet[0].PetExist);
    EXPECT_TRUE(record().DF.FairyExist && record().DK.KnightExist && record().DK.KnightNormal &&
                record().DS.SorcererRare);
    EXPECT_EQ(record().DF.FairyQuota, helps + 2);
    EXPECT_EQ(record().DS.WeakenedSorcererQuota, 2);
    // Covers the 50 markers that have a slot in these lists. 50 and 51 lie beyond them and are
    // judged by their other effects.
    for (int marker = 0; marker < 50; ++marker) {
        const bool won = marker == 41 || marker == 42 || marker == 47 || marker == 49;
        EXPECT_EQ(record().listMQ[marker].MarkerQuot, won) << marker;
        EXPECT_EQ(record().unlockedMarkerCode[marker], won) << marker;
    }
    EXPECT_TRUE(showsText("51 Score"));
    // Exactly one score is posted for all six codes; the end of its body is left open.
    EXPECT_THAT(posted(20023), testing::ElementsAre(testing::StartsWith("area_id=5&score=51&")));
    EXPECT_EQ(posted(20026).at(0), "user_key=K&voucher_id=ABC123&nota_id=12345678901");
}

TEST_F(ReceiptCode, AMarkerThatIsNoneGrantsNothing) {
    const std::string before = toJson(record()).dump();
    // Negative, text, empty, null, boolean, fractional, array, and a number too large for 32 bits:
    // a marker id of the wrong kind must be refused like an unknown one.
    for (const char* id : {"-1", R"("pet")", R"("")", "null", "true", "2.5", "[3]", "99999999999"}) {
        unlock(id);
        EXPECT_TRUE(showsText("kode salah")) << id;
    }
    // The first reply is plain text and no JSON, the second is JSON without data; the words of
    // success alone must grant nothing.
    for (const char* reply : {"Success unlock", R"({"message": "Success unlock"})"}) {
        redeem(reply);
        EXPECT_TRUE(showsText("kode salah")) << reply;
    }
    EXPECT_EQ(toJson(record()).dump(), before);
}

TEST_F(ReceiptCode, AnUnknownAnswerClosesThePopUpAndNoNetworkLeavesItSending) {
    redeem("Maintenance");
    EXPECT_FALSE(result->shown());

    http().setOnline(false);
    // Marker 0 would bring pet 0, but offline the reply never arrives, so the pop-up keeps saying
    // that it is sending.
    unlock("0");
    EXPECT_TRUE(showsText("Mengirim kode"));
    EXPECT_FALSE(record().ListDetailPet[0].PetExist);
}

}  // namespace
}  // namespace rz::castle
