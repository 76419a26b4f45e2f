#pragma once

#include "widgets/Button.h"
#include "widgets/TextField.h"

namespace rz {

/// The first step of registering: the parent's user name.
class ParentPanel : public Widget {
public:
    ParentPanel();

    Ref<Button> back, next;
    Ref<Label> warning;

    std::string name() const;

private:
    void onEnable() override { parentInputField_->beginEditing(); }
    void CheckingParentInputValue();

    Ref<TextField> parentInputField_;
};

}  // namespace rz
