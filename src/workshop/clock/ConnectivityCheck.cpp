/*
 * Watches the connection in two ways: every frame reads the device's online state, and a timed
 * probe decides whether the player may close the pop-up.
 */
#include "workshop/clock/ConnectivityCheck.h"

#include "engine/core/Time.h"
#include "engine/net/Http.h"
#include "shell/backend/Addresses.h"

namespace rz::workshop {

void ConnectivityCheck::ClosePopupPanel() {
    if (isConnect_) popupConnectivity_->hide();
}

void ConnectivityCheck::update() {
    if (!http().online()) {
        popupConnectivity_->text->setText("Turn On Your Internet and Try Again.");
        popupConnectivity_->show();
    }
    timer_ += deltaTime();
    if (timer_ < refreshPerSecond_) return;
    // Reset before the probe starts, so a slow answer does not delay the next one.
    timer_ = 0;
    run(probe());
}

Routine ConnectivityCheck::probe() {
    isConnect_ = !(co_await http().get(address::probe())).networkError();
    if (isConnect_) co_return;
    log::info("NO DATA");
    popupConnectivity_->show();
}

}  // namespace rz::workshop
