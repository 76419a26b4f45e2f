/*
 * Lets the players rebind their controls, each on a panel that shows either keyboard or gamepad
 * bindings. Pressing an action starts the ChangeInput routine, which turns the interface's focus
 * off, raises a shield against touches and asks one of the New_Input methods every frame until the
 * capture is over. Those store an accepted control or show why it was refused, and redraw brings
 * the buttons back in line with the stored bindings. The header's back button makes the cars read
 * their inputs again before the page is left.
 */
#include "racing_ui/controls/SetupInputs.h"

#include "engine/audio/Audio.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/Interface.h"
#include "racing/car/CarController.h"
#include "racing_ui/controls/CheckForInputs.h"

namespace rz::racing {
namespace {

constexpr float messageSeconds = 2;
constexpr Color restingColor = white, waitingColor = palette::gold;
/// A little under their full size and a little lower, the players' panels leave room below the back button.
constexpr float panelScale = 0.96f;

struct ActionLook {
    const char *caption, *icon;
};
// Indexed by the action's number, so the rows must follow the order of the enum. A row missing at
// the end would still compile and leave null strings.
constexpr std::array<ActionLook, actionNames.size()> actionLooks{{{"Kiri", "racing/display/steer-left"},
                                                                  {"Kanan", "racing/display/steer-right"},
                                                                  {"Gas", "racing/display/gas"},
                                                                  {"Rem", "racing/display/brake"},
                                                                  {"Cadangan", "prop/star"},
                                                                  {"Kembali ke jalur", "racing/display/respawn"},
                                                                  {"Pilih", "prop/check-mark-button"},
                                                                  {"Batal", "prop/cross-mark"},
                                                                  {"Istirahat", "racing/display/pause"}}};

// Relies on the menu actions standing last in the enum. redraw hides them while the keyboard is
// shown, so here they can be rebound on a pad only.
bool worksMenus(Action action) { return action >= Action::Validate; }

/// An action that nothing is bound to says so, rather than leaving its button looking unfinished.
std::string shownBinding(int player, Device device, Action action) {
    std::string bound = binding(player, device, action);
    return bound.empty() ? "-" : bound;
}
bool takesAnAxis(Action action) { return action <= Action::Other; }

int connectedPads() { return input().pad(0).plugged + input().pad(1).plugged; }
bool fingerLanded() { return std::ranges::any_of(input().touches(), &Touch::pressed); }

Key FindTheKeyCodeUpdate() {
    for (int key = 1; key < int(Key::Count); ++key)
        if (input().key(Key(key)).pressed) return Key(key);
    return Key::None;
}

std::optional<PadButton> pressedButton(int pad) {
    for (int button = 0; button < int(PadButton::Count); ++button)
        if (input().pad(pad)[PadButton(button)].pressed) return PadButton(button);
    return {};
}

/// The name of a button that went down or an axis that is at its end; empty for none.
std::string touchedControl(int pad) {
    // Buttons come before axes, and an axis counts only at its very end: a stick at 0.9 is
    // ignored. Of two axes at their ends the later one in the enum wins.
    if (const auto button = pressedButton(pad)) return nameOf(pad, *button);
    for (int axis = int(PadAxis::Count) - 1; axis >= 0; --axis)
        if (std::abs(input().pad(pad)[PadAxis(axis)]) >= 1) return nameOf(pad, PadAxis(axis));
    return {};
}

void updateAllCarInputsWhenExitInputMenu() {
    for (CarController* car : world().findAll<CarController>()) car->UpdateCarInputs();
}

void UpdateStoredKeyboardInputs(int player, Action action, Key key) {
    // The watcher looks key bindings up at each press and caches only pad controls, so a new key
    // needs no updateWatcher.
    setBinding(player, Device::Desktop, action, std::string(nameOf(key)));
    playSound("sound/select");
}

void updateWatcher() {
    if (CheckForInputs::instance) CheckForInputs::instance->updateInputs();
}

}  // namespace

SetupInputs::SetupInputs(std::function<void()> back) {
    addBackdrop(*this, "racing/kit/stadium");
    addHeader("Kontrol", [back = std::move(back)] {
        updateAllCarInputsWhenExitInputMenu();
        back();
    });
    // Callbacks and the message timer hold references to these entries, so they must stay where
    // they are for the page's life.
    for (int number = 1; Player & player : players_) {
        player.number = number++;
        addPlayer(player);
    }
    firstFocus = players_[0].Buttons[0];
    addButton(*this, at(Anchor::TopRight, {-24, -22}, {240, 80}), {"Bawaan", "ui/icon/retry", palette::blue},
              [this] { restoreDefaults(); })
        .node()
        .name = "Btn_DefaultValue";
    captureShield_ = addGroup("captureShield");
}

void SetupInputs::addPlayer(Player& player) {
    const bool first = player.number == 1;
    Plate& panel = addPlate(*this, centered({first ? -314 : 314, -62}, {608, 584}), panelPlate());
    panel.node().name = fmt::format("Player{}Keys", player.number);
    panel.node().localScale = Vec3(panelScale);
    addPicture(panel, at(Anchor::TopLeft, {24, -20}, {72, 72}), first ? "prop/child" : "prop/woman");
    addLabel(panel, at(Anchor::TopLeft, {100, -22}, {190, 72}), fmt::format("Pemain {}", player.number), inkText(38));
    player.chooser =
        addButton(panel, at(Anchor::TopRight, {-26, -20}, {270, 76}), {"Keyboard", "prop/keyboard", palette::orange},
                  [this, &player] { ControllerType(player); });
    player.chooser->node().name = fmt::format("Btn_Choose_Controller_J{}", player.number);

    Grid& grid = addGrid(panel, at(Anchor::Top, {0, -106}, {}), 2, {274, 0}, {10, 7});
    player.grid = grid;
    for (std::size_t action = 0; action < actionNames.size(); ++action) addRemapButton(grid, player, Action(action));
    player.Info = addLabel(panel, band(Anchor::Bottom, 20, 44, 30), "", inkText(28).colored(palette::red).onOneLine());
}

void SetupInputs::addRemapButton(Widget& grid, Player& player, Action action) {
    Button& button = grid.add<Button>(fmt::format("Btn_{}_J{}", actionNames[int(action)], player.number), {},
                                      [this, &player, action] { run(ChangeInput(player, action)); });
    const ActionLook& look = actionLooks[int(action)];
    button.plate = addPlate(button, fill(), {.corner = 18, .lip = 4, .border = theme().well, .borderWidth = 3});
    addPicture(button, at(Anchor::Left, {12, 2}, {52, 52}), look.icon);
    const auto line = [&](float y, float height) { return at(Anchor::Left, {74, y}, {190, height}); };
    addLabel(button, line(18, 26), look.caption, inkText(20).colored(palette::blue).aligned(Anchor::Left).onOneLine());
    button.label = button.add<Label>("txt", line(-10, 34), "", inkText(26).aligned(Anchor::Left).onOneLine());
    player.Buttons[int(action)] = button;
}

void SetupInputs::onEnable() {
    InitWhenButtonInputsIsPressed();
    KitPage::onEnable();
}

void SetupInputs::InitWhenButtonInputsIsPressed() {
    ensureBindings();
    // Each opening starts on the keyboard, even if a gamepad was shown before.
    for (Player& player : players_) player.device = Device::Desktop;
    redraw();
}

void SetupInputs::StopAllRoutines() {
    stopRoutines();
    // A capture that is stopped midway never reaches its own setWaiting(false). The shield tells
    // whether one was running, so a focus that something else turned off is left alone.
    if (captureShield_->touchable) setWaiting(false);
    for (Player& player : players_) player.Info->setText("");
}

void SetupInputs::update() {
    if (!ui().focus.enabled) return;
    // On this page any pad button presses the selected control, but for those that move about or go back.
    auto* selected = dynamic_cast<Button*>(ui().focus.selected());
    for (int pad = 0; pad < padCount; ++pad) {
        const auto button = pressedButton(pad);
        // A, B and everything from Up on are left out. A press during a capture does not get here,
        // as the focus is off.
        if (selected && button && button > PadButton::B && button < PadButton::Up) selected->click();
    }
}

/// A pad button may reach a control both as "any button" and as the bound validate button.
bool SetupInputs::firstPressOfFrame() { return std::exchange(lastPress_, gameTime().frame()) != gameTime().frame(); }

void SetupInputs::redraw() {
    for (Player& player : players_) {
        const bool onPad = player.device == Device::Pad;
        // On a pad, nine buttons in two columns make five rows, 5 * 76 + 4 * 7 = 408 units high.
        player.grid->cell.y = onPad ? 76 : 130;  // the keyboard has fewer rows
        player.chooser->label->setText(onPad ? "Gamepad" : "Keyboard");
        player.chooser->icon->picture = onPad ? "prop/video-game" : "prop/keyboard";
        for (int index = 0; const Ref<Button>& button : player.Buttons) {
            const auto action = Action(index++);
            button->show(onPad || !worksMenus(action));
            button->label->setText(shownBinding(player.number, player.device, action));
            button->plate->style.color = restingColor;
        }
    }
}

void SetupInputs::ControllerType(Player& player) {
    // firstPressOfFrame records the frame as it asks: in frame 120 the first call gets true and a
    // second one false, which here would otherwise switch the device straight back. Player 2 needs
    // two pads plugged in.
    if (!firstPressOfFrame() || connectedPads() < player.number) return;
    player.device = player.device == Device::Pad ? Device::Desktop : Device::Pad;
    redraw();
}

void SetupInputs::restoreDefaults() {
    DefaultInputsParameters();
    updateWatcher();
    redraw();
}

Routine SetupInputs::ChangeInput(Player& player, Action action) {
    const bool onPad = player.device == Device::Pad;
    // With the keyboard shown, a pad press cannot begin a capture, though update clicks the button
    // for it.
    if (!firstPressOfFrame() || (!onPad && (pressedButton(0) || pressedButton(1)))) co_return;

    Button& button = *player.Buttons[int(action)];
    ui().focus.select(&button);
    button.label->setText("press key");
    button.plate->style.color = waitingColor;
    setWaiting(true);
    // From the next frame on, or the press that began the capture would be its answer.
    do co_await nextFrame();
    while (!(onPad ? New_Input_Gamepad(player, action) : New_Input_Keyboard(player, action)));
    // Reached after a refusal too, since true from the New_Input methods means finished, not
    // bound.
    setWaiting(false);
    redraw();
}

void SetupInputs::setWaiting(bool waiting) {
    // Without the focus, neither this page's update nor CheckForInputs reacts to the awaited
    // press. Each true must be followed by a false, or the menus stay dead.
    ui().focus.enabled = !waiting;
    captureShield_->touchable = waiting;
}

bool SetupInputs::New_Input_Keyboard(Player& player, Action action) {
    const Key key = FindTheKeyCodeUpdate();
    if (key == Key::Escape) {
        NewTextInfo(player, "Input canceled");
    } else if (key != Key::None && isBound(Device::Desktop, nameOf(key))) {
        // The test covers both players and every action, this one included: pressing the key that
        // the action already has is refused and leaves it as it was.
        NewTextInfo(player, "Key is already used");
    } else if (key != Key::None) {
        UpdateStoredKeyboardInputs(player.number, action, key);
    } else if (fingerLanded()) {
        NewTextInfo(player, "Mouse button is not allowed");
    } else if (pressedButton(0) || pressedButton(1)) {
        NewTextInfo(player, "Joystick button is not allowed");
    } else {
        return false;
    }
    return true;
}

bool SetupInputs::New_Input_Gamepad(Player& player, Action action) {
    // With no pad left, only Escape could end the wait.
    if (input().key(Key::Escape).pressed || connectedPads() == 0) {
        NewTextInfo(player, "Input canceled");
        return true;
    }
    for (int pad = 0; pad < padCount; ++pad) {
        const std::string name = touchedControl(pad);
        if (name.empty()) continue;
        UpdateStoredGamepadInputs(player, action, name, pad);
        return true;
    }
    // A touch is refused but the wait goes on, unlike on the keyboard, where it ends the capture.
    if (fingerLanded()) {
        player.Buttons[int(action)]->label->setText(shownBinding(player.number, Device::Pad, action));
        NewTextInfo(player, "Mouse button is not allowed");
    }
    return false;
}

void SetupInputs::UpdateStoredGamepadInputs(Player& player, Action action, const std::string& name, int pad) {
    const bool isAxis = contains(name, "Axis");
    // Pads count from 0 and players from 1, so pad 0 serves player 1.
    if (pad + 1 != player.number) return NewTextInfo(player, fmt::format("You need to use Joystick {}", player.number));
    if (isAxis && !takesAnAxis(action)) return NewTextInfo(player, "You need to use a Joystick button");

    setBinding(player.number, Device::Pad, action, name);
    // An axis steers both ways, so choosing one for left puts it on right too. A button given to
    // left later leaves the axis on right.
    if (isAxis && action <= Action::Right)
        setBinding(player.number, Device::Pad, action == Action::Left ? Action::Right : Action::Left, name);
    // The watcher still holds pad controls built from the old names.
    updateWatcher();
    playSound("sound/select");
}

void SetupInputs::NewTextInfo(Player& player, std::string text) {
    // An old timer would cut a new message short: after one at 0 s and another at 1.5 s, the
    // second would vanish at 2 s. As there is a single timer, the other player's line is cleared
    // at once.
    message_.stop();
    for (Player& each : players_) each.Info->setText("");
    player.Info->setText(std::move(text));
    playSound("sound/locked");
    message_ = after(messageSeconds, [&player] { player.Info->setText(""); });
}

}  // namespace rz::racing
