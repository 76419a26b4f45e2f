/*
 * Takes the code on a shop's receipt from typing to prize. One panel is on show at a time, the
 * choice of shops or a form, and InputKode switches between them and keeps shown_ up to date. A
 * form's send button builds a Receipt and runs redeem, which waits for the reply behind
 * popupMengirim and ends in the error or the success pop-up. Whether the receipt carries a
 * transaction number decides which of the two requests is sent.
 */
#include "racing_ui/hub/CodePage.h"

#include "engine/audio/Audio.h"
#include "racing/store/SavedScripts.h"
#include "racing/store/Uploads.h"
#include "racing_ui/PostToDatabase.h"
#include "racing_ui/hub/Cards.h"
#include "racing_ui/hub/Hub.h"
#include "racing_ui/hub/Showroom.h"
#include "widgets/Celebration.h"
#include "widgets/Sway.h"
#include "widgets/TextField.h"

namespace rz::racing {
namespace {

// The caption's 40 and the field's 78 make 118, which has to stay within the rows of 120 that
// addForm sets up.
TextField& addField(Grid& rows, std::string name, std::string caption, std::string hint) {
    Widget& row = rows.addGroup("field", {});
    addLabel(row, band(Anchor::Top, 0, 40, 8), std::move(caption), inkText(28).aligned(Anchor::Left));
    return addTextField(row, std::move(name), band(Anchor::Bottom, 0, 78), {.hint = std::move(hint), .longest = 24});
}

}  // namespace

CodePage::CodePage(Hub& hub) : Page(hub) {
    // Back leads from a form to the shops, and from the shops to the main menu. The member is
    // written this->hub because the constructor's parameter hides it.
    addHeader("Kode Unik", [this] { shown_ == panelToko ? this->hub.MainMenu() : InputKode(*panelToko); });
    panelToko = addGroup("panelToko");
    addLabel(*panelToko, centered({0, 206}, {900, 56}), "Di toko mana kamu berbelanja?", outlinedText(40));
    addShop("Belanji", "racing/hub/shop-belanji", -250, addForm("Belanji", true));
    addShop("Warungo", "racing/hub/shop-warungo", 250, addForm("Warungo", false));

    popupMengirim = add<Waiting>("popupMengirim", fill(), "Mengirim kode...");
    popupErrorkode = addNotice(*this, "popupErrorkode", "Aduh!", "racing/vrumbo/worried", "");
    popupErrorkode->addChoice({"Oke", "ui/icon/check"}).answersBack = true;

    popupBerhasilkode = addPopup(*this, "popupBerhasilkode", "Hore!", {680, 560});
    Plate& panel = popupBerhasilkode->panel();
    addRays(panel, centered({0, 96}, {400, 400}));
    prize_ = panel.addGroup("markerKodeUnik", centered({0, 96}, {250, 226}));
    labeljudulkode = addLabel(panel, band(Anchor::Center, -64, 50, 30), "", inkText(36));
    labelkode = addLabel(panel, band(Anchor::Center, -116, 52, 30), "", inkText(42).colored(palette::orange));
    popupBerhasilkode->addChoice({"Oke", "ui/icon/check"}).answersBack = true;
    addConfetti(*popupBerhasilkode);
}

void CodePage::addShop(const char* name, const char* picture, float x, Widget& form) {
    Button& shop = panelToko->add<Button>(name, centered({x, -66}, {440, 430}), [this, &form] { InputKode(form); });
    if (!firstFocus) firstFocus = shop;
    Plate& card = addPlate(shop, fill(), panelPlate());
    addPicture(card, at(Anchor::Top, {0, -26}, {384, 300}), picture);
    addLabel(card, band(Anchor::Bottom, 30, 64), name, inkText(50));
}

Widget& CodePage::addForm(const char* shop, bool withTransaction) {
    Plate& form = add<Plate>("panelInputKode", centered({0, -50}, {980, 520}), panelPlate());
    sway(addPicture(form, at(Anchor::Left, {44, 4}, {320, 430}), "racing/hub/receipt"), {.rock = 1.5f, .period = 4});
    addLabel(form, at(Anchor::TopRight, {-50, -30}, {530, 60}), fmt::format("Struk {}", shop),
             inkText(44).colored(palette::orange));

    Grid& rows = addGrid(form, at(Anchor::Right, {-50, 26}, {}), 1, {530, 120}, {0, 14});
    Ref<TextField> transaction;
    if (withTransaction) transaction = addField(rows, "inputKodeTransaksi", "Nomor transaksi", "Ketik nomor di struk");
    TextField& code = addField(rows, "inputKodeUnik", "Kode unik", "Ketik kode di struk");
    // The local Ref is captured by value, since addForm has returned by the time of a click; code
    // refers to the widget itself, which stays in the form.
    Button& send = addButton(form, at(Anchor::BottomRight, {-180, 40}, {270, 92}), {"Kirim", "prop/rocket"},
                             [this, transaction, &code] {
                                 backend::Receipt receipt{.code = std::string(trimmed(code.text()))};
                                 // Set even when the field was left empty, so a form with this
                                 // field keeps to its own request. Without the field it stays
                                 // unset, and redeem takes the other one.
                                 if (transaction) receipt.transaction = std::string(trimmed(transaction->text()));
                                 run(redeem(std::move(receipt)));
                             });
    joinFields(form, send);
    form.hide();
    return form;
}

void CodePage::opened() {
    hub.showroom->showScenery("present", true);
    // Hides a form left open on the last visit, so that each visit begins with the choice of shop.
    InputKode(*panelToko);
    PostToDatabase::PostMarker(SavedScripts::namaMarker);
}

// Empties the text fields of the panel it shows; the shops' panel has none. The panel may be the
// one already on show, as after a success in redeem: it is then hidden, cleared and shown again.
void CodePage::InputKode(Widget& panel) {
    if (shown_) shown_->hide();
    shown_ = panel;
    for (TextField* field : panel.node().findAllBelow<TextField>()) field->setText("");
    panel.show();
}

// Takes the receipt by value, because the coroutine still needs it after the button's handler has
// returned.
Routine CodePage::redeem(backend::Receipt receipt) {
    popupMengirim->show();
    using namespace PostToDatabase;
    const Redemption outcome = co_await (receipt.transaction ? PostKodeUnikBelanji(*receipt.transaction, receipt.code)
                                                             : PostKodeUnikWarungo(receipt.code));
    popupMengirim->hide();
    playSound(outcome.succeeded ? "sound/reward" : "sound/wrong");
    // A failure leaves the form as it was typed, so that a slip can be corrected without starting
    // over.
    if (!outcome.succeeded) {
        popupErrorkode->text->setText(outcome.headline);
        popupErrorkode->show();
        co_return;
    }
    // The prize of an earlier success is still in here.
    prize_->node().destroyChildren();
    if (outcome.marker)
        dressAsCard(*prize_, cardOfMarker(*outcome.marker));
    else
        addPicture(*prize_, fill({20, 20}), "prop/money-bag");
    labeljudulkode->setText(outcome.headline);
    labelkode->setText(outcome.detail);
    InputKode(*shown_);
    popupBerhasilkode->show();
}

}  // namespace rz::racing
