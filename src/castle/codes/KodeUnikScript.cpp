#include "castle/codes/KodeUnikScript.h"

#include "castle/cast/Cast.h"
#include "castle/collection/CardCounts.h"
#include "castle/online/LumoraSendServer.h"
#include "castle/store/PrincessSaveManager.h"
#include "records/cards/CastleCards.h"

namespace rz::castle {
namespace {

/// The one id past the cards, which gives the first pet without a card.
constexpr int bonusPetId = LumoraCastlePlayerData::markerCount;
constexpr int bonusPointsArea = 5;
constexpr int helpsPerCode = 2, weakeningsPerCode = 2;
constexpr const char *wrongCode = "kode salah", *usedCode = "kode sudah terpakai";

void grantCard(LumoraCastlePlayerData& record, const ScanVariabelScript& card) {
    ++record.listMQ[card.MarkerID].MarkerQuot;
    record.unlockedMarkerCode[card.MarkerID] = true;
    if (card.MarkerType == enumMarkerType::Pet) {
        record.ListDetailPet[card.PetID].PetExist = true;
    } else if (card.MarkerType == enumMarkerType::Fairy) {
        record.DF.FairyExist = true;
        record.DF.FairyQuota += helpsPerCode;
    } else if (card.MarkerType == enumMarkerType::Knight) {
        record.DK.KnightExist = record.DK.KnightNormal = true;
    } else {
        record.DS.WeakenedSorcererQuota += weakeningsPerCode;
        record.DS.SorcererRare = true;
    }
}

}  // namespace

Routine KodeUnikScript::redeem(backend::Request request) {
    popUpresult_->showSending();
    const backend::Reply reply = co_await request.probeAndSend();
    if (reply.sent())
        judge(reply);
    else
        popUpresult_->explainDelay(reply.unreachable() ? "Belum terkirim. Periksa koneksi internetmu, lalu coba lagi."
                                                       : "Belum terkirim. Masuk ke akunmu dulu, ya!");
}

void KodeUnikScript::judge(const backend::Reply& reply) {
    popUpresult_->hide();
    if (reply.networkError()) return popUpresult_->showFailure(wrongCode);
    if (reply.says("Success unlock"))
        return codeUniqueSuccess(reply.as<responseCode>().value_or(responseCode()).data.marker_id);
    if (reply.says("Ticket was invalid")) return popUpresult_->showFailure(wrongCode);
    if (reply.says("Ticket was expired")) return popUpresult_->showFailure(usedCode);
}

void KodeUnikScript::codeUniqueSuccess(int id) {
    if (id < 0) return popUpresult_->showFailure(wrongCode);
    if (id < bonusPetId) {
        const ScanVariabelScript card = castleCards().scanRecords().at(id);
        grantCard(*store().PSD, card);
        popUpresult_->showPrize(card.asset());
    } else if (id == bonusPetId) {
        store().PSD->ListDetailPet[0].PetExist = true;
        popUpresult_->showPrize(Character::pet(0).portrait(Character::Mood::Happy));
    } else {
        LumoraSendServer::rssInstance->SendScore(bonusPointsArea, id);
        popUpresult_->showPoints(id);
    }
    store().PrincessSaveData();
}

Routine KodeUnikScript::refreshQuotas() {
    const backend::Reply reply = co_await backend::castleMarkers(ownedMarkerIds(*store().PSD)).probeAndSend();
    if (adoptDailyCounts(*store().PSD, reply)) store().PrincessSaveData();
}

}  // namespace rz::castle
