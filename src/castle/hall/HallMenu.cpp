/*
 * Puts a button in the hall's row for each scene or action, and registers panels with the scene
 * manager under their number.
 */
#include "castle/hall/HallMenu.h"

namespace rz::castle {

Button& HallMenu::addScene(CastleScene target, const ButtonLook& look) {
    return addButton(look, [target] { PrincessSceneManager::instance->ChangeScene(target.name); });
}

Button& HallMenu::addButton(const ButtonLook& look, std::function<void()> onClick) {
    return addTileButton(row_, centered({}, row_.cell), look, std::move(onClick));
}

void HallMenu::enlist(HallPanel number, Widget& panel) {
    // The check must see the panel's own buttons, so enlist runs after the panel is constructed.
    if (!panel.node().find("Back")) addBackButton(panel, [] { open(HallPanel::Main); });
    panel.touchable = true;
    panel.hide();
    PrincessSceneManager::instance->listPanel[int(number)] = panel;
}

}  // namespace rz::castle
