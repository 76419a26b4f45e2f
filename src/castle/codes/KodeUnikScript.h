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
    /// Reports the player's cards, and takes today's counts from the answer.
    void checkMarkerLumoraList() { run(refreshQuotas()); }

private:
    Routine redeem(backend::Request request);
    void judge(const backend::Reply& reply);
    static Routine refreshQuotas();

    Ref<CodeResult> popUpresult_;
};

}  // namespace rz::castle
