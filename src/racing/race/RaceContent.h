#pragma once

namespace rz::racing {

/// Teaches the content layer the racing world's two kinds. A "car" is only the figure; a race adds the rest.
/// A "track" is ready to be raced on, with its obstacles and pickups freshly drawn.
void addRaceContentKinds();

}  // namespace rz::racing
