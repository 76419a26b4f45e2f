/*
 * Turns a drag of the tray's icon into a Place() on one slot. While the icon moves, aim() keeps
 * the last slot touched in selected_ and moves the marker to it; drop() then clears the marker and
 * hands over the item.
 */
#include "minigames/farm/ToolsControl.h"

#include "engine/audio/Audio.h"
#include "minigames/frame/Feedback.h"

namespace rz::farm {

ToolsControl::ToolsControl(std::string name, Pick item, std::vector<Ref<FarmSlot>> slots)
    : kind(rules().find(nameOf(item))), item_(item), slots_(std::move(slots)) {
    addPlate(*this, fill(), {.color = palette::cream, .corner = 20, .lip = 5});
    const std::string picture = kind ? kind->picture("seed") : "castle/farm/tools/" + name;
    icon_ = add<DragItem>(std::move(name), fill());
    addPicture(*icon_, fill({4, 5}, {0, 3}), picture);
    icon_->onPickUp = [this] { pickUp(); };
    icon_->onMove = [this] { aim(); };
    icon_->onDrop = [this] {
        drop();
        return true;
    };
    // Only something to plant has a count. A tool's count_ stays unset, so showStock() is for
    // places with a kind.
    if (kind) count_ = addLabel(*this, at(Anchor::BottomRight, {4, -2}, {56, 36}), "", outlinedText(28).onOneLine());
}

void ToolsControl::showStock(int amount) {
    const std::string text = fmt::format("x{}", amount);
    // Compared before the text is set, so that the count bumps for a change and not for each
    // refresh.
    if (text != count_->text()) minigames::bump(*count_);
    count_->setText(text);
    icon_->locked = amount <= 0;
    icon_->opacity = amount <= 0 ? 0.3f : 1;
}

void ToolsControl::beckon() {
    if (kind && !icon_->locked) minigames::wobble(*this);
}

void ToolsControl::pickUp() {
    playSound("sound/pick");
    // Over the icons beside it, and over the other tray.
    node().bringToFront();
    node().parent()->bringToFront();
}

void ToolsControl::aim() {
    const auto under = std::ranges::find_if(slots_, [this](const auto& slot) { return icon_->isOver(*slot); });
    // Between slots the earlier choice and its marker stay.
    if (under == slots_.end()) return;
    if (selected_) selected_->look->setAimedAt(false);
    selected_ = *under;
    selected_->look->setAimedAt(true);
}

void ToolsControl::drop() {
    // The icon goes home whether or not a slot was touched.
    icon_->node().localPosition = {};
    minigames::bump(*icon_);
    if (!selected_) return;
    selected_->look->setAimedAt(false);
    selected_->Place(item_);
}

}  // namespace rz::farm
