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
    /// Outlasts the scene, so that a scan leads back to the tab that it was started from.
    static inline int tab_ = 0;
};

}  // namespace rz::racing
