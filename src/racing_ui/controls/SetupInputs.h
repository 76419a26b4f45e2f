#pragma once

#include <array>

#include "racing/input/Bindings.h"
#include "racing_ui/kit/KitPage.h"

namespace rz::racing {

/// The remapping page: each of two players picks keyboard or pad, taps an action and presses its new control.
class SetupInputs : public KitPage {
public:
    /// The cars take up the new bindings before `back` is called.
    explicit SetupInputs(std::function<void()> back);

private:
    struct Player {
        int number = 0;
        Device device = Device::Desktop;
        Ref<Button> chooser;
        std::array<Ref<Button>, actionNames.size()> Buttons;
        Ref<Grid> grid;
        Ref<Label> Info;
    };

    void onEnable() override;
    void onDisable() override { StopAllRoutines(); }
    void update() override;

    void addPlayer(Player& player);
    void addRemapButton(Widget& grid, Player& player, Action action);
    void redraw();
    bool firstPressOfFrame();

    void InitWhenButtonInputsIsPressed();
    void ControllerType(Player& player);
    void restoreDefaults();
    Routine ChangeInput(Player& player, Action action);
    void setWaiting(bool waiting);
    /// Each looks at this frame's input, and says whether that ends the capture.
    bool New_Input_Keyboard(Player& player, Action action);
    bool New_Input_Gamepad(Player& player, Action action);
    void UpdateStoredGamepadInputs(Player& player, Action action, const std::string& name, int pad);
    void StopAllRoutines();
    void NewTextInfo(Player& player, std::string text);

    std::array<Player, boundPlayers> players_;
    Ref<Widget> captureShield_;
    RoutineHandle message_;
    long lastPress_ = -1;
};

}  // namespace rz::racing
