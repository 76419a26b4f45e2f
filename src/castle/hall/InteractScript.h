#pragma once

namespace rz::castle {

class InteractScript {
public:
    /// The number of the door that was tapped last.
    static inline int ChosenScene = 0;
};

}  // namespace rz::castle
