#pragma once

#include "engine/input/Input.h"
#include "racing_ui/carousel/SwipeHandler.h"
#include "widgets/Button.h"

namespace rz::Carousel {

/// One place in the row. Its children are its look.
class MenuItem : public Widget {
public:
    std::function<void()> OnClick, OnOtherMenuClick;

    /// In row units: how far it is from the centre, and (negative) how far it has come forward.
    float x = 0, z = 0;
    float angle = 0;  ///< by which it is turned away

    bool centred() const;
};

struct MenuStyle {
    Vec2 itemSize{150, 130};         ///< in canvas units
    float distanceBetweenMenus = 1;  ///< in row units; taken in whole tenths
    float centreOffset = 1;          ///< half the width of the band in which an item comes forward
    float zOffsetForCentredItem = 0.5f;
    float menuItemAngle = 50;
};

/// A row that the player drags sideways. The item nearest the centre comes forward, and centring it is what selects it.
class Menu : public Widget {
public:
    /// At this scale the row keeps up with the finger.
    static constexpr float canvasUnitsPerRowUnit = 300;

    explicit Menu(MenuStyle style = {});

    /// Called with an item's number as it reaches the centre.
    std::function<void(int number)> onCentred;
    SwipeHandler swipeHandler{*this};

    MenuItem& addItem(std::string name);
    void clear();
    const std::vector<Ref<MenuItem>>& menuItems() const { return items_; }
    /// Centres an item at once and calls `onCentred`, also if it was the selected one already.
    void startAt(int number);

    /// The scroll position, at which item i is centred when it is i + 1 distances.
    float position() const { return position_; }
    void Constant(float amount);
    void Inertia(float amount);
    void AnimateToTargetItem(const MenuItem& item);
    void LockToClosest() { MoveLeftRightByAmount(0); }
    void MoveLeftRightByAmount(int amount);
    /// -1 for an empty row.
    int GetClosestMenuItemIndex() const;

    void ActivateSelectedMenuItem(const MenuItem& item) const;
    void ShowMenus(bool shown = true) const;
    void HideMenus() const { ShowMenus(false); }

private:
    void onEnable() override { LockToClosest(); }
    void onPress(const Touch& touch) override;
    void onDrag(const Touch& touch) override { swipeHandler.moved(toLocal(touch.position)); }
    void onRelease(const Touch& touch, bool) override { swipeHandler.ended(toLocal(touch.position)); }
    bool wantsDrag(Vec2) const override { return true; }
    bool onWheel(float pixels) override;
    void arrange() override;

    float clamped(float position) const;
    void scrollTo(float position);
    Routine glide(float target, bool thenLock);
    void select(int number);

    MenuStyle style_;
    std::vector<Ref<MenuItem>> items_;
    Ref<MenuItem> menuSelected_;
    float position_;
    RoutineHandle gliding_;
};

/// A carousel between two arrow buttons, "MoveLeft" and "MoveRight".
Menu& addMenu(Widget& parent, std::string name, Layout place, MenuStyle style);

}  // namespace rz::Carousel
