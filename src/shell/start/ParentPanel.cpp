/*
 * Asks for the parent's user name and offers the way on once it is long enough. An edit runs
 * CheckingParentInputValue(), which measures the trimmed name() and then sets the warning and the
 * next button together. Spaces around the name therefore count neither towards its length nor in
 * what callers receive.
 */
#include "shell/start/ParentPanel.h"

#include "engine/core/Text.h"
#include "shell/account/ChildEntry.h"
#include "widgets/Basics.h"
#include "widgets/Sway.h"

namespace rz {

ParentPanel::ParentPanel() : back(addBackButton(*this, {})) {
    Plate& panel = addPlate(*this, centered({0, -14}, {720, 540}), panelPlate());
    addRibbon(panel, at(Anchor::Top, {0, 36}, {480, 80}), "Halo, Ayah & Bunda!");
    sway(addPicture(panel, at(Anchor::Top, {0, -56}, {360, 130}), "start/parents"), {.bob = 3});
    addLabel(panel, band(Anchor::Top, -192, 44, 50), "Buat nama pengguna untuk orang tua", inkText(30));
    parentInputField_ = addTextField(panel, "ParentName", at(Anchor::Top, {0, -248}, {520, 80}),
                                     {.hint = "Nama orang tua", .align = Anchor::Center});
    parentInputField_->onChange = [this] { CheckingParentInputValue(); };
    warning = addLabel(panel, band(Anchor::Top, -338, 62, 50), "", inkText(25).colored(palette::red));
    next = addButton(panel, at(Anchor::Bottom, {0, 38}, {280, 88}), {"Lanjut", "ui/icon/next"}, {});
    // Hidden by hand because the check first runs on an edit, which also spares an untouched field
    // the warning about its length.
    next->hide();
    joinFields(panel, *next);
}

std::string ParentPanel::name() const { return std::string(trimmed(parentInputField_->text())); }

void ParentPanel::CheckingParentInputValue() {
    const bool longEnough = characterCount(name()) >= ChildEntry::shortestName;
    // Setting the empty text also wipes a message left by another step, such as a connection error
    // from CheckParentUname().
    warning->setText(longEnough ? "" : "nama parent tidak boleh kurang dari 3 karakter");
    next->show(longEnough);
}

}  // namespace rz
