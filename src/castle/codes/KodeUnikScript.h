#pragma once

#include "castle/codes/CodeResult.h"
#include "shell/backend/Commands.h"

namespace rz::castle {

/// Redeems the receipt codes of both chains. A code is good only once, so this stands outside the screen: leaving
/// that must not lose the answer.
class KodeUnikScript : public Component {
public:
    explicit KodeUnikScript(CodeResult& popUpresult) : popUpresult_(popUpresult) {}

    void sendCode(const backend::Receipt& receipt) { run(redeem(backend::castleReceipt(receipt))); }
    /// Grants what a marker id stands for. Above 50 it is a number of points.
    void codeUniqueSuccess(int id);
    void succesCard(int id);
    /// 0 is a code that was used before, and anything else a wrong one.
    void failedCard(int reason);
    void closePopUp() { popUpresult_->hide(); }
    static void SendScore(int Area_id, int Score);
    /// Reports the player's cards, and takes today's counts from the answer.
    void checkMarkerLumoraList() { run(refreshQuotas()); }

private:
    Routine redeem(backend::Request request);
    void judge(const backend::Reply& reply);
    static Routine refreshQuotas();

    Ref<CodeResult> popUpresult_;
};

/// Warungo's receipts, which carry only a code. They share the other chain's pop-up and rewards.
class KodeUnikWarungoScript {
public:
    explicit KodeUnikWarungoScript(KodeUnikScript& codes) : KUS(codes) {}

    void sendCodeWarungo(std::string code) const { KUS->sendCode({.code = std::move(code)}); }

private:
    Ref<KodeUnikScript> KUS;
};

}  // namespace rz::castle
