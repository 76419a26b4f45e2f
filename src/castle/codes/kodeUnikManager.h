#pragma once

#include "castle/codes/CodeForm.h"

namespace rz::castle {

/// The receipt-code screen: a street with the two shops, and a form for each.
class kodeUnikManager : public Widget {
public:
    /// `scene` gets what has to go on while the screen is hidden.
    explicit kodeUnikManager(Node& scene);

    /// 0 is Warungo's form, 1 is Belanji's, and anything else the choice of shop.
    void openInput(int shop);

private:
    void start() override { codes_->checkMarkerLumoraList(); }
    void goBack();

    Ref<KodeUnikScript> codes_;
    Ref<Widget> pilihToko_;
    std::vector<Ref<CodeForm>> forms_;
};

}  // namespace rz::castle
