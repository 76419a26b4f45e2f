#pragma once

#include "widgets/Popup.h"

namespace rz::castle {

/// The pop-up that follows a receipt code: first that it is on its way, then what came of it.
class CodeResult : public Popup {
public:
    CodeResult();

    void showSending();
    /// Adds to the sending panel why it will get no further.
    void explainDelay(std::string reason) { delay_->setText(std::move(reason)); }
    void showPrize(PictureRef picture);
    void showPoints(int points);
    void showFailure(std::string message);

private:
    void present(Widget& card, std::string heading);
    void celebrate(bool withPicture);

    Ref<Widget> mengirimKode_, resultBerhasil_, resultGagal_, points_, okay_;
    Ref<PictureBox> prize_;
    Ref<Label> delay_, score_, failure_;
};

}  // namespace rz::castle
