#pragma once

namespace rz::racing {

/// The kit's first scene "InitPage", its "Menu" and the door to the online lobby, under three build numbers in a row.
/// No button of the hub leads to them.
void addKitScenes(int firstNumber);

}  // namespace rz::racing
