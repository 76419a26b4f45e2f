#pragma once

#include <optional>
#include <string_view>

namespace rz {

// Each key as (our name, SDL's name for its place on the keyboard). Our names are what stored bindings hold.
// clang-format off
#define RZ_KEYS(KEY) \
    KEY(Backspace, "Backspace") KEY(Tab, "Tab") KEY(Return, "Return") KEY(Escape, "Escape") KEY(Space, "Space") \
    KEY(Delete, "Delete") KEY(Insert, "Insert") KEY(Home, "Home") KEY(End, "End") KEY(PageUp, "PageUp") \
    KEY(PageDown, "PageDown") KEY(UpArrow, "Up") KEY(DownArrow, "Down") KEY(LeftArrow, "Left") KEY(RightArrow, "Right") \
    KEY(A, "A") KEY(B, "B") KEY(C, "C") KEY(D, "D") KEY(E, "E") KEY(F, "F") KEY(G, "G") KEY(H, "H") KEY(I, "I") \
    KEY(J, "J") KEY(K, "K") KEY(L, "L") KEY(M, "M") KEY(N, "N") KEY(O, "O") KEY(P, "P") KEY(Q, "Q") KEY(R, "R") \
    KEY(S, "S") KEY(T, "T") KEY(U, "U") KEY(V, "V") KEY(W, "W") KEY(X, "X") KEY(Y, "Y") KEY(Z, "Z") \
    KEY(Alpha0, "0") KEY(Alpha1, "1") KEY(Alpha2, "2") KEY(Alpha3, "3") KEY(Alpha4, "4") KEY(Alpha5, "5") \
    KEY(Alpha6, "6") KEY(Alpha7, "7") KEY(Alpha8, "8") KEY(Alpha9, "9") \
    KEY(Keypad0, "Keypad 0") KEY(Keypad1, "Keypad 1") KEY(Keypad2, "Keypad 2") KEY(Keypad3, "Keypad 3") \
    KEY(Keypad4, "Keypad 4") KEY(Keypad5, "Keypad 5") KEY(Keypad6, "Keypad 6") KEY(Keypad7, "Keypad 7") \
    KEY(Keypad8, "Keypad 8") KEY(Keypad9, "Keypad 9") KEY(KeypadEnter, "Keypad Enter") \
    KEY(Comma, ",") KEY(Period, ".") KEY(Slash, "/") KEY(Semicolon, ";") KEY(Quote, "'") KEY(Minus, "-") \
    KEY(Equals, "=") KEY(LeftBracket, "[") KEY(RightBracket, "]") KEY(Backslash, "\\") KEY(BackQuote, "`") \
    KEY(LeftShift, "Left Shift") KEY(RightShift, "Right Shift") KEY(LeftControl, "Left Ctrl") \
    KEY(RightControl, "Right Ctrl") KEY(LeftAlt, "Left Alt") KEY(RightAlt, "Right Alt")

enum class Key {
    None,
#define RZ_KEY_NAME(name, place) name,
    RZ_KEYS(RZ_KEY_NAME)
#undef RZ_KEY_NAME
    Count
};
// clang-format on

std::string_view nameOf(Key key);
/// By our name or SDL's, in any case. `Key::None` for an unknown one.
Key keyNamed(std::string_view name);

/// In SDL's order.
enum class PadButton {
    A,
    B,
    X,
    Y,
    Back,
    Guide,
    Start,
    LeftStick,
    RightStick,
    LeftShoulder,
    RightShoulder,
    Up,
    Down,
    Left,
    Right,
    Count
};
/// In SDL's order. Sticks run from -1 (left, up) to 1, triggers from 0 to 1.
enum class PadAxis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, Count };

inline constexpr int padCount = 2;

/// By SDL's name: "a", "start", "dpleft"; "leftx", "righttrigger".
std::optional<PadButton> padButtonNamed(std::string_view name);
std::optional<PadAxis> padAxisNamed(std::string_view name);

}  // namespace rz
