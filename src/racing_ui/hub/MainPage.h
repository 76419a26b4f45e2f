#pragma once

#include "racing_ui/hub/Page.h"

namespace rz::racing {

/// The garage, where Vrumbo greets the child and every other page begins.
class MainPage : public Page {
public:
    explicit MainPage(Hub& hub);

private:
    void opened() override;
    void addVrumbo();
    void addDock();

    Ref<Label> stars_;
};

}  // namespace rz::racing
