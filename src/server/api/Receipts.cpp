/*
 * Redeems a receipt code for a marker or for points and lists the markers an account has won that
 * way. Both entry points go through `redeem`, which looks the code up in the rules, claims its row
 * in `receipts` and only then gives the reward. The claim must come first, since that row is what
 * keeps a code from paying twice.
 */
#include "server/api/Receipts.h"

#include "engine/core/Text.h"
#include "server/api/Collection.h"
#include "server/api/Keys.h"
#include "server/api/Scores.h"

namespace rz::server {
namespace {

const Rules::ReceiptCode& findCode(const Call& call, const std::string& transaction) {
    const std::string typed = normalisedCode(call.text("voucher_id"));
    // Both sides are normalised, so a difference in typing that `normalisedCode` evens out does
    // not matter. The transaction must match as well.
    for (const auto& receipt : call.world == racing ? call.rules.racingCodes : call.rules.castleCodes)
        if (normalisedCode(receipt.code) == typed && receipt.transaction == trimmed(transaction)) return receipt;
    throw Refusal{"Ticket was invalid"};
}

Json redeem(const Call& call, const std::string& transaction) {
    const AccountId account = keyedAccount(call);
    const Rules::ReceiptCode& receipt = findCode(call, transaction);
    // The primary key is world and code, so a second claim by any account inserts nothing,
    // RETURNING gives no row and `any` is false.
    if (!call.db.any("INSERT OR IGNORE INTO receipts VALUES (?1, ?2, ?3, ?4) RETURNING 1", call.world, receipt.code,
                     account, receipt.marker.value_or(-1)))
        throw Refusal{"Ticket was expired"};

    if (receipt.marker) countMarker(call, account, *receipt.marker);
    // The castle posts a code's points itself.
    if (call.world == racing) credit(call, account, racingReceiptArea, receipt.points);

    // A receipt with marker 7 answers 7, and one without a marker that is worth 50 points answers
    // 50, under the same name. Racing gets it as text, the castle as a number.
    const int prize = receipt.marker.value_or(receipt.points);
    return success(receipt.marker ? "Success unlock marker" : "Success unlock bonus score",
                   Json::object({{"marker_id", call.world == racing ? Json(std::to_string(prize)) : Json(prize)}}));
}

}  // namespace

Json redeemBelanjiCode(const Call& call) { return redeem(call, call.text("nota_id")); }
Json redeemWarungoCode(const Call& call) { return redeem(call, ""); }

Json markersFromReceipts(const Call& call, AccountId account, World world) {
    Json::Array markers;
    for (const auto& row :
         call.db.run("SELECT marker FROM receipts WHERE account = ?1 AND world = ?2 AND marker >= 0", account, world))
        markers.emplace_back(row.number(0));
    return markers;
}

}  // namespace rz::server
