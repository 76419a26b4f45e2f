#pragma once

#include "castle/CastleScenes.h"
#include "castle/flow/PrincessSceneManager.h"
#include "castle/hall/PopupQueue.h"
#include "engine/ui/Grid.h"
#include "widgets/Button.h"

namespace rz::castle {

enum class HallPanel { Main, Collection, Badges, Leaderboard, Stories, PetChoice, ReceiptCodes };

/// Puts screens behind the row of buttons along the bottom of the hall. HallScreens.cpp lists them.
class HallMenu {
public:
    HallMenu(Node& scene, Widget& panels, Grid& row, PopupQueue& popups)
        : scene(scene), popups(popups), panels_(panels), row_(row) {}

    /// For a component that has to run while its panel is hidden.
    Node& scene;
    /// Over the hall and every panel.
    PopupQueue& popups;

    /// A full-screen widget with a backdrop of its own, hidden until its button is pressed. It gets the way back to
    /// the hall, unless it has a button named "Back" already (which calls `open(HallPanel::Main)` in the end).
    template <class Panel, class... Args>
    Panel& addPanel(HallPanel number, const ButtonLook& look, Args&&... args) {
        addButton(look, [number] { open(number); });
        return addPanelWithoutButton<Panel>(number, look.text + "Panel", std::forward<Args>(args)...);
    }
    template <class Panel, class... Args>
    Panel& addPanelWithoutButton(HallPanel number, const std::string& name, Args&&... args) {
        Panel& panel = panels_.add<Panel>(name, fill(), std::forward<Args>(args)...);
        enlist(number, panel);
        return panel;
    }
    Button& addScene(CastleScene target, const ButtonLook& look);
    Button& addButton(const ButtonLook& look, std::function<void()> onClick);

    static void open(HallPanel panel) { PrincessSceneManager::instance->openSelectedPanel(int(panel)); }

private:
    static void enlist(HallPanel number, Widget& panel);

    Widget& panels_;
    Grid& row_;
};

void addHallScreens(HallMenu& menu);

}  // namespace rz::castle
