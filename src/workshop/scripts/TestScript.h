#pragma once

#include <vector>

#include "widgets/Button.h"

namespace rz::workshop {

/// A list of which one entry is selected. An entry's first child is its mark.
class TestScript : public Component {
public:
    std::vector<Ref<Button>> test;

    void DeselectAlll();
    void SelectedChar(Node& go);
    /// Makes an object of the racing world, and hides it.
    void StartInstantiate(std::string key) { run(instantiate(std::move(key))); }

private:
    void start() override;
    Routine instantiate(std::string key);
};

}  // namespace rz::workshop
