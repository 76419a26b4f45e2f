#include "photo/face/StandIn.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "widgets/Basics.h"
#include "widgets/Button.h"
#include "widgets/Sway.h"

namespace rz::photo {
namespace {

constexpr Key mouthKey = Key::M;
constexpr float gapeSeconds = 0.12f, blinkPeriod = 3.7f, blinkSeconds = 0.13f;
/// The points of the lower lip, and how far they drop in head units.
constexpr std::pair<int, float> jawDrops[]{{27, 36}, {Face::lowerLip, 42}};

}  // namespace

StandIn::StandIn() {
    addPicture(*this, fill(), "photo/stand-in/room");
    addPicture(*this, at(Anchor::Bottom, {0, -10}, {560, 300}), "photo/stand-in/body");
    head_ = sway(addPicture(*this, centered({0, -24}, {440, 520}), "photo/stand-in/head"),
                 {.bob = 3, .drift = 10, .rock = 2.5f, .period = 4});
    head_->node().localScale = {1.1f, 1.1f, 1};
    eyelids_ = addPicture(*head_, centered({}, {240, 90}), "photo/stand-in/eyelids");
    mouth_ = addPicture(*head_, centered({0, -138}, {130, 76}), "photo/stand-in/mouth");
    eyelids_->hide();
    mouth_->hide();
}

void StandIn::addNoteTo(Widget& parent) {
    // A round button astride the window's right edge, level with the eyes: it covers neither the drawn child nor what
    // the scenes put on the face, and it lines up with the round photo buttons that stand at the window's edges.
    const float scale = uprightControlScale();
    const Vec2 size = Vec2{80, 86} * scale;
    auto& note = addIconButton(parent, "BukaMulut", at(Anchor::Right, Vec2{size.x / 2 - 40, 6 * scale}, size),
                               "prop/face-with-open-mouth", palette::blue, {});
    // It shows what the next press does: an open mouth opens it, a smile closes it again.
    note.onClick = [this, &note] {
        keptOpen_ ^= true;
        note.icon->picture = keptOpen_ ? "prop/slightly-smiling-face" : "prop/face-with-open-mouth";
    };
    // The key that does the same, for a parent at a keyboard.
    Plate& key = addPlate(note, at(Anchor::BottomRight, {}, Vec2(30) * scale),
                          {.color = white, .corner = 7 * scale, .lip = 3 * scale});
    addLabel(key, fill({0, 1}, {0, 3}), "M", inkText(21 * scale).onOneLine());
    note.hide();
    note_ = note;
}

void StandIn::onEnable() {
    if (note_) note_->show();
}

void StandIn::onDisable() {
    if (note_) note_->hide();
}

void StandIn::update() {
    const bool open = keptOpen_ || input().key(mouthKey).held;
    gape_ = moveToward(gape_, open ? 1 : 0, gameTime().realDelta() / gapeSeconds);
    mouth_->show(gape_ > 0);
    mouth_->node().localScale.y = std::lerp(0.5f, 1.f, gape_);
    // The note is put away for a photo, and nobody wants to be caught blinking.
    const bool posing = note_ && !note_->live();
    eyelids_->show(!posing && std::fmod(gameTime().realNow(), blinkPeriod) < blinkSeconds);
}

Face StandIn::face() const {
    Face face{Face::restPoints};
    for (const auto& [point, drop] : jawDrops) face.points[point].y += drop * gape_;
    const Mat4 head = head_->node().localMatrix();
    for (Vec2& point : face.points) point = placeOf(Vec2(transformPoint(head, {placeOf(point), 0})));
    return face;
}

}  // namespace rz::photo
