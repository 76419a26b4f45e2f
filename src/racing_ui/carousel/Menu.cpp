/*
 * Turns a single scroll position into the place, depth and turn of a row of items. Drags, throws,
 * the wheel and the arrows all end in scrollTo, at once or through a glide, and it selects the
 * item that has come far enough forward. arrange then turns those row units into canvas offsets,
 * sizes and opacity. A press, startAt or a new glide first stops the one in gliding_, as two would
 * both write the position.
 */
#include "racing_ui/carousel/Menu.h"

#include "engine/animation/Tween.h"
#include "engine/audio/Audio.h"
#include "widgets/Theme.h"

namespace rz::Carousel {
namespace {

constexpr float selectingDepth = -0.4f;
constexpr float glideSeconds = 0.5f;
constexpr float growthPerDepth = 0.56f;
constexpr float hair = 0.001f;

float easeOutCubic(float t) { return 1 - std::pow(1 - t, 3.f); }

}  // namespace

bool MenuItem::centred() const { return std::abs(x) < hair; }

Menu::Menu(MenuStyle style) : style_(style) {
    touchable = true;
    // Rounds down to tenths, so 1.27 becomes 1.2; the hair keeps an exact tenth that comes out
    // just below its number from dropping a step. The position starts one distance in, where the
    // first item is centred.
    position_ = style_.distanceBetweenMenus = std::floor(style.distanceBetweenMenus * 10 + hair) / 10;
}

MenuItem& Menu::addItem(std::string name) {
    MenuItem& item = *items_.emplace_back(add<MenuItem>(std::move(name), centered({}, style_.itemSize)));
    item.x = style_.distanceBetweenMenus * float(items_.size()) - position_;
    return item;
}

void Menu::clear() {
    node().destroyChildren();
    items_.clear();
}

void Menu::startAt(int number) {
    gliding_.stop();
    // Forgets the selection, so that scrollTo selects the item again even if it is the same one,
    // and select stays silent.
    menuSelected_ = nullptr;
    scrollTo(style_.distanceBetweenMenus * float(std::max(1, std::min(number + 1, int(items_.size())))));
}

void Menu::Constant(float amount) { scrollTo(clamped(position_ + amount)); }

void Menu::Inertia(float amount) {
    gliding_.stop();
    gliding_ = run(glide(clamped(position_ + amount), true));
}

void Menu::AnimateToTargetItem(const MenuItem& item) {
    // A target 2 row units away gives a move of (4 + 1) / 2 = 2.5, while one nearer than 1 is
    // reached exactly.
    const float move = std::abs(item.x) < 1 ? item.x : std::copysign((item.x * item.x + 1) / 2, item.x);
    gliding_.stop();
    // A long glide overshoots, and must not come to rest between two items.
    gliding_ = run(glide(position_ + move, std::abs(move - item.x) > hair));
}

void Menu::MoveLeftRightByAmount(int amount) {
    // The clamp below needs an upper bound of at least 0.
    if (items_.empty()) return;
    AnimateToTargetItem(*items_[std::clamp(GetClosestMenuItemIndex() + amount, 0, int(items_.size()) - 1)]);
}

int Menu::GetClosestMenuItemIndex() const {
    const auto closest = std::ranges::min_element(items_, {}, [](const auto& item) { return std::abs(item->x); });
    return items_.empty() ? -1 : int(closest - items_.begin());
}

void Menu::ActivateSelectedMenuItem(const MenuItem& item) const {
    if (item.OnClick) item.OnClick();
    for (const Ref<MenuItem>& other : items_)
        if (other != &item && other->OnOtherMenuClick) other->OnOtherMenuClick();
}

void Menu::ShowMenus(bool shown) const {
    for (const Ref<MenuItem>& item : items_) item->show(shown);
}

void Menu::onPress(const Touch& touch) {
    gliding_.stop();
    swipeHandler.began(toLocal(touch.position));
}

bool Menu::onWheel(float pixels) {
    MoveLeftRightByAmount(pixels > 0 ? -1 : 1);
    return true;
}

// The canvas is flat, so depth shows as size and a turn as a narrower face. Items fade out toward the ends.
void Menu::arrange() {
    for (const Ref<MenuItem>& item : items_) {
        const float across = item->x * canvasUnitsPerRowUnit, scale = 1 - item->z * growthPerDepth;
        item->layout.offset.x = across;
        item->node().localScale = {scale * std::cos(glm::radians(item->angle)), scale, 1};
        // With items 150 wide the fade takes the last 60 units: one whose middle is 30 units
        // inside the edge is half visible.
        item->opacity = clamp01((size().x / 2 - std::abs(across)) / (style_.itemSize.x * 0.4f));
    }
}

float Menu::clamped(float position) const {
    // Leaves one distance of slack at either end: three items at distance 1 are centred at 1, 2
    // and 3, yet the row may go from 0 to 4.
    return std::clamp(position, 0.f, style_.distanceBetweenMenus * float(items_.size() + 1));
}

void Menu::scrollTo(float position) {
    position_ = position;
    for (int number = 0; number < std::ssize(items_); ++number) {
        MenuItem& item = *items_[number];
        item.x = style_.distanceBetweenMenus * float(number + 1) - position;
        const float offCentre = std::clamp(item.x / style_.centreOffset, -1.f, 1.f);
        item.z = -style_.zOffsetForCentredItem * (1 - std::abs(offCentre));
        item.angle = style_.menuItemAngle * offCentre;
        // With the default style the depth is -0.5 * (1 - |x|), so an item is selected within 0.2
        // of the centre. A style whose zOffsetForCentredItem is under 0.4 selects nothing.
        if (item.z <= selectingDepth && menuSelected_ != &item) select(number);
    }
}

Routine Menu::glide(float target, bool thenLock) {
    const float from = position_;
    co_await tween({glideSeconds, Ease::Linear, true},
                   [&](float t) { scrollTo(glm::mix(from, target, easeOutCubic(t))); });
    if (thenLock && swipeHandler.lockToClosest) LockToClosest();
}

void Menu::select(int number) {
    if (menuSelected_) playSound("sound/swipe");
    menuSelected_ = items_[number];
    menuSelected_->node().bringToFront();
    if (onCentred) onCentred(number);
}

Menu& addMenu(Widget& parent, std::string name, Layout place, MenuStyle style) {
    const Vec2 arrow = Vec2{80, 86} * uprightControlScale();
    Widget& row = parent.addGroup("carousel", place);
    Menu& menu = row.add<Menu>(std::move(name), fill({arrow.x, 0}), style);
    addIconButton(row, "MoveLeft", at(Anchor::Left, {}, arrow), "ui/icon/back", palette::orange,
                  [&menu] { menu.MoveLeftRightByAmount(-1); });
    addIconButton(row, "MoveRight", at(Anchor::Right, {}, arrow), "ui/icon/next", palette::orange,
                  [&menu] { menu.MoveLeftRightByAmount(1); });
    return menu;
}

}  // namespace rz::Carousel
