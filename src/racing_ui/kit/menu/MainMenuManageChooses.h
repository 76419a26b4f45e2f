#pragma once

#include "racing_ui/kit/KitPage.h"

namespace rz::racing {

class KitMenu;

/// The menu's first page: alone, in twos or online, and the ways to the settings.
class KitHome : public KitPage {
public:
    explicit KitHome(KitMenu& menu);
};

/// The choice between arcade, time trial and championship.
class MainMenuManageChooses : public KitPage {
public:
    explicit MainMenuManageChooses(KitMenu& menu);

private:
    void onEnable() override;

    Ref<Button> button_Trial;
};

}  // namespace rz::racing
