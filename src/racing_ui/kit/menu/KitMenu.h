#pragma once

#include "racing_ui/kit/LoadAScene.h"

namespace rz::racing {

/// The numbers of the menu's pages.
namespace menu_page {
inline constexpr int home = 0, modes = 1, tracks = 2, cars = 3, settings = 4, inputs = 5, firstTrack = 6, loading = 10,
                     championships = 11;
}

/// The kit's menu. It opens on the page that the player last left for a race, if any.
class KitMenu : public Menu_Manager {
public:
    KitMenu();

    LoadAScene& loading() const { return *loading_; }

private:
    void awake() override { run(MainMenuInit()); }
    Routine MainMenuInit();

    Ref<LoadAScene> loading_;
};

/// The kit's backdrop, with what drifts over it.
void addStadium(Widget& parent);

}  // namespace rz::racing
