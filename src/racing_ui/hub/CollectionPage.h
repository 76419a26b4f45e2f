#pragma once

#include "racing_ui/hub/Page.h"
#include "widgets/ScrollView.h"

namespace rz::racing {

/// Every car, power-up and special, owned or not, on three tabs.
class CollectionPage : public Page {
public:
    explicit CollectionPage(Hub& hub);

private:
    void opened() override;
    void ToggleCollection(int tab);

    Ref<ScrollView> list_;
    Ref<Label> count_;
    int tab_ = 0;
};

}  // namespace rz::racing
