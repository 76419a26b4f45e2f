#pragma once

#include "castle/hall/PopupQueue.h"
#include "widgets/Popup.h"

namespace rz::castle {

/// The agreement that a parent sees on the first play. Either way out of it ends the first play.
class PrincessAggrementScript : public Component {
public:
    explicit PrincessAggrementScript(PopupQueue& popups);

    void Accepted();
    /// The next save carries the change.
    void closeAgreement();

private:
    void start() override;

    Ref<Popup> UserAgreement;
};

}  // namespace rz::castle
