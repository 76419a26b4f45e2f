#pragma once

#include "racing_ui/hub/Page.h"
#include "shell/backend/Commands.h"
#include "widgets/Waiting.h"

namespace rz::racing {

/// Redeems the code on a shop's receipt: first the choice of shop, then its form.
class CodePage : public Page {
public:
    explicit CodePage(Hub& hub);

private:
    void opened() override;
    void addShop(const char* name, const char* picture, float x, Widget& form);
    Widget& addForm(const char* shop, bool withTransaction);
    void InputKode(Widget& panel);
    Routine redeem(backend::Receipt receipt);

    Ref<Widget> panelToko, shown_, prize_;
    Ref<Waiting> popupMengirim;
    Ref<Popup> popupBerhasilkode;
    Ref<Label> labeljudulkode, labelkode;
    Ref<Notice> popupErrorkode;
};

}  // namespace rz::racing
