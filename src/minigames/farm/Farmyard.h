#pragma once

#include "minigames/farm/ToolsControl.h"

namespace rz::farm {

/// The landscape with its eighteen plots, its nine barn slots and a tray for each.
class Farmyard : public Widget {
public:
    Farmyard();

    std::vector<Ref<FarmSlot>> slots;  ///< the barn's first
    std::vector<Ref<ToolsControl>> tools;

private:
    struct TrayItem {
        const char* name;
        Pick item;
    };

    void addScenery();
    std::vector<Ref<FarmSlot>> addSlots(Land land, std::string_view name, int columns, float middle);
    void addTray(float middle, std::initializer_list<TrayItem> items, const std::vector<Ref<FarmSlot>>& served);

    Ref<Widget> ground_, signs_, trays_;
};

}  // namespace rz::farm
