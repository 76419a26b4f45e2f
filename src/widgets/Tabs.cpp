/*
 * Stacks tabs as a one-column grid of grouped toggles and reports a pick by its number.
 */
#include "widgets/Tabs.h"

#include "widgets/Basics.h"
#include "widgets/Toggle.h"

namespace rz {

void addTabColumn(Widget& parent, Vec2 middle, const std::vector<Tab>& tabs, std::function<void(int)> onChoice,
                  int chosen) {
    Grid& column = addGrid(parent, centered(middle, {}), 1, {260, 92}, {0, 14});
    std::vector<Ref<Toggle>> toggles;
    for (const Tab& tab : tabs) {
        Toggle& toggle = addChoice(column, centered({}, column.cell), {tab.caption, tab.icon});
        toggle.node().name = tab.name;
        toggle.onChange = [onChoice, number = int(toggles.size())](bool) { onChoice(number); };
        toggles.emplace_back(toggle);
    }
    Toggle::group(toggles);
    // Lights the starting tab without calling `onChoice`, since `setOn` does not fire `onChange`;
    // a `chosen` out of range makes `at` throw.
    toggles.at(chosen)->setOn(true);
}

}  // namespace rz
