/*
 * Closes pop-ups with a falling panel, and builds the break panel with the princess and its column
 * of choices. closePanel() keeps the state of a drop in a component on the pop-up's own node,
 * which later calls find again.
 */
#include "minigames/frame/Panels.h"

#include "castle/CastleVisit.h"
#include "castle/cast/Cast.h"
#include "engine/animation/Tween.h"
#include "engine/audio/Audio.h"
#include "widgets/Basics.h"
#include "widgets/Sway.h"

namespace rz::minigames {
namespace {

/// Stays with its pop-up, so that a second request finds the drop under way.
class PanelDrop : public Component {
public:
    void play(Popup& popup, float duration) {
        // A second call neither restarts the fall nor changes its duration.
        if (!drop_.running()) drop_ = run(drop(popup, duration));
    }

private:
    // The coroutine holds its own Ref to the pop-up, since it runs on after closePanel() has
    // returned.
    static Routine drop(Ref<Popup> popup, float duration) {
        playSound("sound/whoosh");
        co_await tween({duration, Ease::InBack}, [&](float t) {
            // The panel falls by the pop-up's full height while the whole pop-up fades to 0.
            popup->panel().node().localPosition.y = -popup->size().y * t;
            popup->opacity = clamp01(1 - t);
        });
        popup->hide();
    }
    // Undoes the fall, so that the panel is back in its place for the next showing.
    void onDisable() override { node().get<Popup>().panel().node().localPosition = {}; }

    RoutineHandle drop_;
};

}  // namespace

void closePanel(Popup& popup, float duration) {
    auto* drop = popup.node().tryGet<PanelDrop>();
    (drop ? *drop : popup.node().add<PanelDrop>()).play(popup, duration);
}

BreakPanel::BreakPanel(PictureRef picture, std::function<void()> onResume) : Popup("Istirahat Dulu", {760, 500}) {
    Plate& frame = addPlate(panel(), at(Anchor::Left, {36, -14}, {310, 380}), {.color = rgb(0xcdeeff), .corner = 28});
    addPicture(frame, centered({0, 30}, {300, 300}), "fx/glow");
    sway(addPicture(frame, centered({-30, 30}, {300, 300}), princessPicture("wave")), {.rock = 2});
    sway(addPicture(frame, at(Anchor::BottomRight, {-8, 8}, {170, 170}), std::move(picture)), {.pulse = 0.03f});
    rows_ = addGrid(panel(), at(Anchor::Right, {-36, -14}, {}), 1, {350, 86}, {0, 12});
    addRow({"Lanjut Main", "ui/icon/play"}, std::move(onResume)).answersBack = true;
}

// Rows take the grid's cell size and follow the resume row that the constructor adds first.
Button& BreakPanel::addRow(ButtonLook look, std::function<void()> onClick) {
    return addButton(*rows_, centered({}, rows_->cell), std::move(look), std::move(onClick));
}

// Looks up the chosen princess at each call; a string made earlier does not follow a later choice.
std::string princessPicture(std::string_view pose) {
    return fmt::format("{}/{}", castle::Character::princess(castle::visit().SelectedPrincessInt).model, pose);
}

}  // namespace rz::minigames
