/*
 * Builds a shop's code form: a sample receipt on one side, the entries and two buttons on the
 * other. Shops that print a transaction number get a second field, and whether that field exists
 * then steers sending, checking and clearing. Edits run through receipt() into checkInputValue(),
 * which shows or hides the send button; pressing it hands the same receipt to the redeeming
 * script.
 */
#include "castle/codes/CodeForm.h"

#include "widgets/Basics.h"
#include "widgets/Sway.h"

namespace rz::castle {
namespace {

constexpr int shortestCode = 6, shortestTransaction = 11, longestEntry = 24;

}  // namespace

CodeForm::CodeForm(const Shop& shop, KodeUnikScript& codes) {
    addReceipt(shop);
    Plate& panel = addPlate(*this, centered({190, -20}, {640, shop.printsTransaction ? 510 : 380}), panelPlate());
    addRibbon(panel, at(Anchor::Top, {0, 36}, {380, 80}), fmt::format("Struk {}", shop.name));
    kodeUnik_ = addEntry(panel, "KodeUnik", "Kode unik", -64, {.hint = "Paling sedikit 6 karakter"});
    if (shop.printsTransaction)
        kodeTransaksi_ =
            addEntry(panel, "KodeTransaksi", "Nomor transaksi", -200, {.hint = "Paling sedikit 11 karakter"});

    addButton(panel, at(Anchor::BottomLeft, {44, 44}, {250, 88}), {"Hapus", "ui/icon/retry", theme().secondary},
              [this] { resetKode(); });
    // The closure holds `codes` by reference, so the script must outlive this button. The Warungo
    // wrapper is made for either kind of shop but used only when there is no transaction field.
    SubmitButton_ = addButton(panel, at(Anchor::BottomRight, {-44, 44}, {270, 88}), {"Kirim", "prop/love-letter"},
                              [this, &codes, warungo = KodeUnikWarungoScript(codes)] {
                                  kodeTransaksi_ ? codes.sendCode(receipt()) : warungo.sendCodeWarungo(receipt().code);
                              });
    joinFields(panel, *SubmitButton_);
    // The fields are still empty, so this hides the send button from the start. It has to come
    // last, because the check reads the fields and touches the button.
    checkInputValue();
}

void CodeForm::addReceipt(const Shop& shop) {
    auto& paper =
        sway(addPicture(*this, centered({-350, -14}, {320, 500}), "castle/codes/receipt"), {.bob = 4, .rock = 2});
    addLabel(paper, band(Anchor::Top, -36, 52, 40), shop.name, inkText(40));
    const auto mark = [&](float y, std::string text) {
        Plate& highlight = addPlate(paper, band(Anchor::Bottom, y, 48, 32), {.color = rgb(0xffe98a), .corner = 12});
        addLabel(highlight, fill({8, 4}), std::move(text), inkText(24).onOneLine());
    };
    // Alone, the code's mark sits at 128, halfway between the 156 and 100 used for two marks. The
    // samples have 6 and 11 characters, the shortest entries that pass.
    mark(shop.printsTransaction ? 156 : 128, "Kode: ABC123");
    if (shop.printsTransaction) mark(100, "No. 12345678901");
}

TextField& CodeForm::addEntry(Widget& panel, std::string name, std::string caption, float y, TextFieldOptions options) {
    addLabel(panel, band(Anchor::Top, y, 42, 52), std::move(caption), inkText(30).aligned(Anchor::Left));
    options.longest = longestEntry;
    TextField& field = addTextField(panel, std::move(name), band(Anchor::Top, y - 46, 80, 44), options);
    field.onChange = [this] { checkInputValue(); };
    return field;
}

backend::Receipt CodeForm::receipt() const {
    // A missing field gives nullopt, an empty one an empty string: the length check skips the
    // first and refuses the second.
    return {kodeUnik_->text(), kodeTransaksi_ ? std::optional(kodeTransaksi_->text()) : std::nullopt};
}

void CodeForm::checkInputValue() {
    // The names bind by position, so Receipt must keep the code first and the transaction second.
    // "ABC123" with a ten-digit number keeps the button hidden, as 10 < 11.
    const auto [code, transaction] = receipt();
    SubmitButton_->show(characterCount(code) >= shortestCode &&
                        (!transaction || characterCount(*transaction) >= shortestTransaction));
}

void CodeForm::resetKode() {
    kodeUnik_->setText("");
    if (kodeTransaksi_) kodeTransaksi_->setText("");
    checkInputValue();
}

}  // namespace rz::castle
