#pragma once

#include "castle/codes/KodeUnikScript.h"
#include "widgets/TextField.h"

namespace rz::castle {

/// A chain whose receipts carry codes.
struct Shop {
    const char *name, *picture;
    bool printsTransaction;
};

/// Where a shop's code is typed, beside a receipt that shows where to find it. The send button appears once the entries
/// are long enough.
class CodeForm : public Widget {
public:
    CodeForm(const Shop& shop, KodeUnikScript& codes);

private:
    void addReceipt(const Shop& shop);
    TextField& addEntry(Widget& panel, std::string name, std::string caption, float y, TextFieldOptions options);
    backend::Receipt receipt() const;
    void checkInputValue();
    void resetKode();

    Ref<TextField> kodeUnik_, kodeTransaksi_;
    Ref<Button> SubmitButton_;
};

}  // namespace rz::castle
