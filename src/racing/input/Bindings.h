#pragma once

#include <array>
#include <string>
#include <string_view>

namespace rz::racing {

enum class Device { Desktop, Pad };
enum class Action { Left, Right, Acceleration, Break, Other, Respawn, Validate, Back, Pause };

inline constexpr int boundPlayers = 2;
/// As stored keys and controls spell them, in the order of `Action`.
inline constexpr std::array<std::string_view, 9> actionNames{"Left",    "Right",    "Acceleration", "Break", "Other",
                                                             "Respawn", "Validate", "Back",         "Pause"};

/// The stored name of the key, pad button or pad axis; empty for none. Players count from 1.
std::string binding(int player, Device device, Action action);
void setBinding(int player, Device device, Action action, std::string name);

/// Writes the default of every binding.
void DefaultInputsParameters();
/// Does so only when none are stored yet.
void ensureBindings();

}  // namespace rz::racing
