#pragma once

#include "shell/account/ChildEntry.h"
#include "widgets/Popup.h"
#include "widgets/TextField.h"
#include "widgets/Toggle.h"

namespace rz {

/// The second step of registering: the child's name, birthday, gender and province, a referral code and the terms.
class ChildForm : public Widget {
public:
    ChildForm();

    Ref<Button> back, submit;
    Ref<Label> warning;

    ChildEntry entry() const;
    bool GameLaki() const { return boy_->isOn(); }
    /// Shows what the record holds, with only the province left to choose.
    void IsiProvinsi(const RegisteredClass& record);

private:
    void onEnable() override { anakInputField_->beginEditing(); }
    void addNameAndBirthday(Widget& column);
    void addGenderAndProvince(Widget& column);
    void addTerms(Widget& panel);
    void addProvinceList();
    void CheckingChildInputValue();
    void CheckDate();
    void SetToogleConditionSubmit(bool agreed) { submit->setLocked(!agreed); }
    void BukaDropDownProvinsi() { provinsiDropdown_->show(); }
    void PilihProvinsi(const std::string& province);

    Ref<TextField> anakInputField_, dayInput_, monthInput_, yearInput_, uplineInputField_;
    Ref<Toggle> boy_, girl_;
    Ref<Label> provinsiLabel_, monthWarning_;
    Ref<Popup> provinsiDropdown_;
    std::string province_;
};

}  // namespace rz
