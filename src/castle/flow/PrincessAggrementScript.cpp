/*
 * Asks for a parent's consent in a popup built once from a table of terms. start() queues it only
 * while the record's FirstTimePlay is set. The check box unlocks the accept button; accepting and
 * closing both clear that flag through closeAgreement(), but only accepting saves at once.
 */
#include "castle/flow/PrincessAggrementScript.h"

#include "castle/store/PrincessSaveManager.h"
#include "engine/content/Table.h"
#include "widgets/Basics.h"
#include "widgets/Toggle.h"

namespace rz::castle {
namespace {

struct Term {
    std::string icon, text;
    RZ_FIELDS(icon, text)
};

}  // namespace

PrincessAggrementScript::PrincessAggrementScript(PopupQueue& popups)
    : UserAgreement(addPopup(popups, "UserAgreement", "Persetujuan Orang Tua", {940, 600})) {
    Plate& panel = UserAgreement->panel();
    // Wider than its rows by the cross, which on a short screen slides down beside the first of them.
    Grid& rows = addGrid(panel, at(Anchor::Top, {0, -60}, {}), 1, {820, 74}, {0, 6});
    for (const Term& term : loadTable<std::vector<Term>>("castle/first-run/agreement")) {
        Plate& row = addPlate(rows, centered({}, rows.cell), wellPlate());
        addPicture(row, at(Anchor::Left, {14, 0}, {54, 54}), term.icon);
        addLabel(row, fill({50, 4}, {34, 0}), term.text, inkText(24).aligned(Anchor::Left));
    }

    Toggle& ToggleSetuju = addCheckBox(panel, "ToggleSetuju", band(Anchor::Bottom, 132, 76, 130),
                                       "Saya orang tua atau wali, dan saya setuju");
    Button& YesButton = UserAgreement->addChoice({"Setuju", "ui/icon/check"}, [this] { Accepted(); });
    const auto ButtonYesenable = [&YesButton](bool agreed) { YesButton.setLocked(!agreed); };
    // Run once by hand, since onChange is not connected yet: the button starts out locked.
    ButtonYesenable(false);
    ToggleSetuju.onChange = ButtonYesenable;
    UserAgreement->addCloseButton([this] { closeAgreement(); });
}

void PrincessAggrementScript::start() {
    if (store().PSD->FirstTimePlay) PopupQueue::instance->showInTurn(*UserAgreement);
}

void PrincessAggrementScript::Accepted() {
    // The flag is cleared before the save, so that the saved record has it and the agreement is
    // not asked for again.
    closeAgreement();
    store().PrincessSaveData();
}

void PrincessAggrementScript::closeAgreement() { store().PSD->FirstTimePlay = false; }

}  // namespace rz::castle
