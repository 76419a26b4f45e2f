/*
 * Builds the child's form in code and keeps its controls in step with what is typed. The
 * constructor lays out two columns on a plate, and an edit to the name or birthday leads to one
 * check that reads entry() and shows or hides the submit button and the month warning. The terms
 * box works separately: it locks that button instead of hiding it. entry() gathers the controls
 * afresh on each call, except for the province, which is kept in province_ because its label
 * starts out as a prompt.
 */
#include "shell/start/ChildForm.h"

#include "engine/content/Table.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "shell/backend/Addresses.h"
#include "widgets/Basics.h"
#include "widgets/ScrollView.h"

namespace rz {
namespace {

// A control starts 36 below the top of its row and is 74 high, so a row fills 110 of its pitch of
// 122 and leaves 12 before the next caption.
constexpr float columnWidth = 440, fieldHeight = 74, rowPitch = 122;

/// Adds a row's caption, and gives the place of a control under it.
Layout captionedRow(Widget& column, int row, std::string caption) {
    // Offsets run downwards from the top of the column: row 2 has its caption at -244 and its
    // control at -280.
    const float top = -rowPitch * float(row);
    addLabel(column, at(Anchor::TopLeft, {8, top}, {columnWidth, 32}), std::move(caption),
             inkText(24).aligned(Anchor::Left));
    return at(Anchor::TopLeft, {0, top - 36}, {columnWidth, fieldHeight});
}

// Keeps the row's height and vertical place and replaces only x and the width. The birthday uses
// it for 0 to 124, 136 to 260 and 272 to 440, which fills the column with gaps of 12.
Layout partOf(Layout row, float x, float width) { return at(row.anchor, {x, row.offset.y}, {width, row.size.y}); }

}  // namespace

ChildForm::ChildForm() : back(addBackButton(*this, {})) {
    Plate& panel = addPlate(*this, centered({0, -18}, {1020, 630}), panelPlate());
    addRibbon(panel, at(Anchor::Top, {0, 36}, {460, 80}), "Siapa si Kecil?");
    // Two columns of 440 with side margins of 50 leave 40 between them on the 1020-wide panel.
    addNameAndBirthday(panel.addGroup("left", at(Anchor::TopLeft, {50, -56}, {columnWidth, 370})));
    addGenderAndProvince(panel.addGroup("right", at(Anchor::TopRight, {-50, -56}, {columnWidth, 370})));
    warning = addLabel(panel, band(Anchor::Bottom, 140, 56, 50), "", inkText(26).colored(palette::red));
    addTerms(panel);
    addProvinceList();
    // Dereferences submit, so it has to follow addTerms(), which creates that button.
    joinFields(panel, *submit);

    // The referral code gets no handlers, so editing it does not rerun the checks.
    for (const Ref<TextField>& field : {anakInputField_, dayInput_, monthInput_, yearInput_}) {
        field->onChange = [this] { CheckingChildInputValue(); };
        field->onLeave = [this] { CheckDate(); };
    }
    // Settles the button and the month warning for the empty fields, before any edit has called
    // the check.
    CheckingChildInputValue();
}

void ChildForm::addNameAndBirthday(Widget& column) {
    anakInputField_ = addTextField(column, "ChildName", captionedRow(column, 0, "Nama anak"),
                                   {.hint = "Paling sedikit 3 huruf", .longest = 16});

    const Layout date = captionedRow(column, 1, "Tanggal lahir");
    const auto digits = [](std::string hint, int count) {
        return TextFieldOptions{.hint = std::move(hint), .longest = count, .digitsOnly = true, .align = Anchor::Center};
    };
    dayInput_ = addTextField(column, "Day", partOf(date, 0, 124), digits("Tgl", 2));
    monthInput_ = addTextField(column, "Month", partOf(date, 136, 124), digits("Bulan", 2));
    yearInput_ = addTextField(column, "Year", partOf(date, 272, 168), digits("Tahun", 4));
    // Shares the date's caption line, because -rowPitch is the top of row 1.
    monthWarning_ = addLabel(column, at(Anchor::TopRight, {-8, -rowPitch}, {260, 32}), "Isi bulan 1 sampai 12",
                             inkText(22).colored(palette::red).aligned(Anchor::Right));

    uplineInputField_ = addTextField(column, "ReferralCode", captionedRow(column, 2, "Kode referral (boleh kosong)"),
                                     {.hint = "6 karakter dari temanmu", .longest = 10});
}

void ChildForm::addGenderAndProvince(Widget& column) {
    const Layout gender = captionedRow(column, 0, "Jenis kelamin");
    boy_ = addChoice(column, partOf(gender, 0, 208), {"Laki-laki", "prop/boy", palette::blue});
    girl_ = addChoice(column, partOf(gender, 220, 220), {"Perempuan", "prop/girl", palette::pink});
    boy_->node().name = "Laki Toggle";
    Toggle::group({boy_, girl_});
    // One of the two is on from the start, so the gender has an answer without a press; entry()
    // looks at boy_ alone and gives "P" whenever it is off.
    boy_->setOn(true);

    Button& province =
        addButton(column, captionedRow(column, 1, "Provinsi"), {"Pilih provinsi", "ui/icon/down", theme().secondary},
                  [this] { BukaDropDownProvinsi(); });
    province.node().name = "Province";
    provinsiLabel_ = province.label;
    addPicture(column, at(Anchor::Bottom, {0, -4}, {420, 132}), "start/little-pets");
}

void ChildForm::addTerms(Widget& panel) {
    Toggle& agreed = addCheckBox(panel, "Terms", at(Anchor::BottomLeft, {50, 44}, {380, 80}),
                                 "Saya menyetujui syarat dan ketentuan");
    addButton(panel, at(Anchor::BottomLeft, {440, 46}, {190, 76}), {"Baca", "prop/scroll", theme().secondary},
              [] { application().openLink(address::termsPage()); });
    submit = addButton(panel, at(Anchor::BottomRight, {-50, 40}, {290, 88}), {"Daftar", "ui/icon/check"}, {});
    // Sets the starting lock by hand, since the handler below acts on a change of the box. It
    // needs submit to exist already.
    SetToogleConditionSubmit(false);
    agreed.onChange = [this](bool on) { SetToogleConditionSubmit(on); };
}

void ChildForm::addProvinceList() {
    provinsiDropdown_ = addPopup(*this, "ProvinceList", "Pilih Provinsi", {1020, 600});
    provinsiDropdown_->addCloseButton();
    ScrollView& list =
        addScrollView(provinsiDropdown_->panel(), "Provinces", fill({24, 40}, {0, -14}), 3, {302, 74}, {12, 10});
    // Each button's handler captures its own copy of the name, because the loop's string is gone
    // by the time the button is pressed.
    for (const std::string& province : loadTable<std::vector<std::string>>("start/provinces")) {
        Button& item =
            addButton(list.content(), {}, {province, {}, white}, [this, province] { PilihProvinsi(province); });
        item.label->style = inkText(25);
    }
}

// The name and the referral code lose their surrounding spaces here, while the date parts are
// passed on as typed.
ChildEntry ChildForm::entry() const {
    return {.name = std::string(trimmed(anakInputField_->text())),
            .day = dayInput_->text(),
            .month = monthInput_->text(),
            .year = yearInput_->text(),
            .referralCode = std::string(trimmed(uplineInputField_->text())),
            .gender = GameLaki() ? "L" : "P",
            .province = province_};
}

void ChildForm::IsiProvinsi(const RegisteredClass& record) {
    std::vector<std::string> date = split(record.birthday, '-');
    // Pads an empty or short birthday with empty strings, so that the three indexes below exist.
    // "2015-03-09" gives the year 2015, the month 03 and the day 09.
    date.resize(3);
    log::debug("isi provinsi {}", record.birthday);
    const std::pair<Ref<TextField>, std::string> known[]{{anakInputField_, record.ChildUserName},
                                                         {yearInput_, date[0]},
                                                         {monthInput_, date[1]},
                                                         {dayInput_, date[2]},
                                                         {uplineInputField_, record.upline_code}};
    for (const auto& [field, text] : known) field->setText(text);
    (record.gender == "P" ? girl_ : boy_)->setOn(true);
    CheckingChildInputValue();

    // If what the backend holds would not pass, it stays open to be put right.
    ChildEntry completed = entry();
    // Fills the province in this copy only, so that the choice still to be made does not count
    // against the stored data.
    completed.province = "any";
    // Takes whatever applyTo() writes, which leaves the given record untouched by this trial.
    RegisteredClass scratch;
    const bool passes = completed.looksComplete() && !completed.applyTo(scratch, wallClock().now().parts().year);
    // Locks or reopens all five text fields together; the gender and the province can still be
    // changed.
    for (const auto& [field, text] : known) field->setLocked(passes);
}

void ChildForm::CheckingChildInputValue() {
    submit->show(entry().looksComplete());
    monthWarning_->show(entry().monthIsWrong());
}

// Pads on leaving a field and not while typing, so that "1" can still become "12". A lone "3"
// turns into "03"; empty and two-digit texts stay as they are.
void ChildForm::CheckDate() {
    for (const Ref<TextField>& field : {dayInput_, monthInput_})
        if (field->text().size() == 1) field->setText("0" + field->text());
}

void ChildForm::PilihProvinsi(const std::string& province) {
    province_ = province;
    provinsiLabel_->setText(province);
    provinsiDropdown_->hide();
}

}  // namespace rz
