/*
 * Sends a receipt code to the backend and turns the answer into a reward or a message. redeem()
 * waits for the reply, judge() reads its text, codeUniqueSuccess() applies the reward and saves
 * the record, and succesCard() shows what was won by the same ranges of id. Rewards go into the
 * shared store, where the collection book reads them too.
 */
#include "castle/codes/KodeUnikScript.h"

#include "castle/cast/Cast.h"
#include "castle/collection/CardCounts.h"
#include "castle/online/LumoraSendServer.h"
#include "castle/store/PrincessSaveManager.h"
#include "engine/core/Log.h"
#include "records/cards/CastleCards.h"

namespace rz::castle {
namespace {

/// The one id past the cards, which gives the first pet without a card.
constexpr int bonusPetId = LumoraCastlePlayerData::markerCount;
constexpr int bonusPointsArea = 5;
constexpr int helpsPerCode = 2, weakeningsPerCode = 2;
constexpr int usedCode = 0, wrongCode = 1;

// Gives a card together with the extras of its type. Unlike countScan(), it leaves the daily count
// and the badge for all cards alone.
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
        // Takes the types not named above, so a Villain card adds 2 to this quota just as a
        // Sorcerer card does.
        record.DS.WeakenedSorcererQuota += weakeningsPerCode;
        record.DS.SorcererRare = true;
    }
}

}  // namespace

// The request is taken by value because the coroutine goes on after the caller's expression has
// ended. If it was not sent, the sending card stays up with a reason and judge() is not reached.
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
    // Takes the sending card away; showing a result opens the same pop-up again with another card.
    closePopUp();
    if (reply.networkError()) log::warning("{}", reply.error);
    if (reply.networkError()) return failedCard(wrongCode);
    if (reply.says("Success unlock"))
        return codeUniqueSuccess(reply.as<responseCode>().value_or(responseCode()).data.marker_id);
    if (reply.says("Ticket was invalid")) return failedCard(wrongCode);
    if (reply.says("Ticket was expired")) return failedCard(usedCode);
}

void KodeUnikScript::codeUniqueSuccess(int id) {
    if (id < 0) return failedCard(wrongCode);
    // The id is the card's position in scanRecords(), while grantCard() indexes the record by the
    // card's MarkerID. The two agree only as long as the cards stay in id order.
    if (id < bonusPetId) {
        grantCard(*store().PSD, castleCards().scanRecords().at(id));
    } else if (id == bonusPetId) {
        store().PSD->ListDetailPet[0].PetExist = true;
    } else {
        // Past the bonus pet the id is the score itself, with nothing taken off: bonusPetId + 1
        // sends and shows that whole number, not 1.
        SendScore(bonusPointsArea, id);
    }
    store().PrincessSaveData();
    succesCard(id);
}

void KodeUnikScript::succesCard(int id) {
    if (id < bonusPetId)
        popUpresult_->showPrize(castleCards().scanRecords().at(id).asset());
    else if (id == bonusPetId)
        popUpresult_->showPrize(Character::pet(0).portrait(Character::Mood::Happy));
    else
        popUpresult_->showPoints(id);
}

void KodeUnikScript::failedCard(int reason) {
    popUpresult_->showFailure(reason == usedCode ? "kode sudah terpakai" : "kode salah");
}

void KodeUnikScript::SendScore(int Area_id, int Score) { LumoraSendServer::rssInstance->SendScore(Area_id, Score); }

Routine KodeUnikScript::refreshQuotas() {
    // The record is looked up again after the wait rather than held across it, and saved only if
    // the reply brought counts.
    const backend::Reply reply = co_await backend::castleMarkers(ownedMarkerIds(*store().PSD)).probeAndSend();
    if (adoptDailyCounts(*store().PSD, reply)) store().PrincessSaveData();
}

}  // namespace rz::castle
