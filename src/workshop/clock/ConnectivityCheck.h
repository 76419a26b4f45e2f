#pragma once

#include "widgets/Popup.h"

namespace rz::workshop {

/// Opens a pop-up while the device is offline, which the player can close once a probe has got through again.
class ConnectivityCheck : public Component {
public:
    ConnectivityCheck(Notice& popup, float probeSeconds) : popupConnectivity_(popup), refreshPerSecond_(probeSeconds) {}

    void ClosePopupPanel();

private:
    void update() override;
    Routine probe();

    Ref<Notice> popupConnectivity_;
    float refreshPerSecond_, timer_ = 0;
    bool isConnect_ = false;
};

}  // namespace rz::workshop
