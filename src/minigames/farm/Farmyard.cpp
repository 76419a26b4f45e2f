/*
 * Lays out the farm: the scenery, a grid of slots for each land, and below each grid a tray with
 * the things that can be dragged onto it. A tray's tools are handed the slots they serve, so the
 * slots are made before their tray. In return, a tap on an empty slot makes that tray's tools
 * beckon. It is all built once, in the constructor, and the manager reaches slots and tools
 * through the public lists.
 */
#include "minigames/farm/Farmyard.h"

#include "engine/audio/Audio.h"
#include "minigames/frame/Panels.h"
#include "widgets/Sway.h"

namespace rz::farm {
namespace {

constexpr int rows = 3;
constexpr Vec2 slotSize{128, 124}, toolSize{96, 92};
constexpr float topRow = 78, fieldMiddle = -232, penMiddle = 416;

}  // namespace

Farmyard::Farmyard() {
    addScenery();
    ground_ = addGroup("Ground");
    signs_ = addGroup("Signs");
    sway(addPicture(*this, centered({-420, 170}, {38, 38}), "prop/butterfly"),
         {.bob = 16, .drift = 170, .rock = 18, .period = 7});
    sway(addPicture(*this, centered({-40, 180}, {30, 30}), "prop/honeybee"),
         {.bob = 12, .drift = 90, .rock = 10, .period = 4});
    trays_ = addGroup("Trays");

    using enum Pick;
    const auto barn = addSlots(Land::Barn, "Barn", 3, penMiddle);
    addTray(penMiddle - 6, {{"Sapi", Sapi}, {"Ayam", Ayam}, {"Grass", Rumput}, {"Knife", Knife}}, barn);
    const auto plots = addSlots(Land::Plot, "Soil", 6, fieldMiddle);
    addTray(fieldMiddle,
            {{"Gandum", Gandum},
             {"Kol", Kol},
             {"Jeruk", Jeruk},
             {"Strawberry", Strawberry},
             {"Bucket", Bucket},
             {"Scythe", Scythe}},
            plots);
}

void Farmyard::addScenery() {
    addBackdrop(*this, "castle/farm/valley");
    sway(addPicture(*this, centered({-90, 330}, {150, 75}), "start/cloud"), {.drift = 70, .period = 19});
    sway(addPicture(*this, centered({-560, 410}, {200, 100}), "start/cloud"), {.drift = 90, .period = 23});
    sway(addPicture(*this, centered({-170, 272}, {170, 170}), "castle/farm/sails"), {.spin = -26});
    sway(addPicture(*this, centered({140, 212}, {150, 150}), minigames::princessPicture("wave")), {.rock = 2});
}

std::vector<Ref<FarmSlot>> Farmyard::addSlots(Land land, std::string_view name, int columns, float middle) {
    std::vector<Ref<FarmSlot>> made;
    for (int i = 0; i < columns * rows; ++i) {
        // Rows run downwards from `topRow`. The eighth plot (i = 7 in 6 columns) is cell (-1.5,
        // -1), so its centre lies at -232 - 192 = -424 across and 78 - 124 = -46 up.
        const Vec2 cell{float(i % columns) - float(columns - 1) / 2, -(i / columns)};
        const Layout place = centered(Vec2{middle, topRow} + cell * slotSize, slotSize);
        auto& status = signs_->add<ItemProgressStatus>(fmt::format("{}{}Status", name, i + 1), place, land);
        // The name is also the key under which the slot stores its growth, and "Barn1" is the one
        // copied into the player record, so renaming slots loses what was growing.
        made.emplace_back(ground_->add<FarmSlot>(fmt::format("{}{}", name, i + 1), place, land, status));
    }
    slots.insert(slots.end(), made.begin(), made.end());
    return made;
}

void Farmyard::addTray(float middle, std::initializer_list<TrayItem> items, const std::vector<Ref<FarmSlot>>& served) {
    constexpr float pitch = toolSize.x + 8;
    // Four items give 4 * 104 + 12 = 428. The first starts at 10 and the last ends at 418, which
    // leaves 10 on either side.
    const float width = pitch * float(items.size()) + 12;
    Plate& tray = addPlate(*trays_, centered({middle, -300}, {width, 112}), cardPlate(rgb(0xc98a52)));
    float x = 10;
    for (const auto& [name, item] : items) {
        const Layout place = at(Anchor::Left, {std::exchange(x, x + pitch), 2}, toolSize);
        tools.emplace_back(tray.add<ToolsControl>(fmt::format("{}Place", name), place, name, item, served));
    }
    // `tools` holds both trays, so only those just added are taken. Each handler keeps its own
    // copy of the list, as this one ends with the method.
    const std::vector<Ref<ToolsControl>> offered(tools.end() - std::ssize(items), tools.end());
    for (const Ref<FarmSlot>& slot : served)
        slot->onEmptyTapped = [offered] {
            playSound("sound/pop");
            for (const Ref<ToolsControl>& tool : offered) tool->beckon();
        };
}

}  // namespace rz::farm
