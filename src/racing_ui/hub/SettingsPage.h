#pragma once

#include "racing_ui/hub/Page.h"
#include "widgets/Toggle.h"

namespace rz::racing {

/// The two volumes, the way of steering, and the link to the terms.
class SettingsPage : public Page {
public:
    explicit SettingsPage(Hub& hub);

private:
    void opened() override;
    Toggle& addSteering(Widget& parent, const char* name, float x, ButtonLook look, bool byTilt);

    Ref<Toggle> dpad_, acc_;
};

}  // namespace rz::racing
