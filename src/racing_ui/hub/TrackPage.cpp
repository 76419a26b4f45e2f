/*
 * Shows the tracks of the chosen era as signs along a road, with the player's car at the furthest
 * open one. The constructor makes the parts that last, namely road, title and notice, while
 * opened() empties the tracks_ group and fills it again from the store. ChangeScene::namaEra must
 * name an existing era before the page opens. Picking an open track stores its index and leaves
 * the scene; a locked one only brings up the notice.
 */
#include "racing_ui/hub/TrackPage.h"

#include "racing/flow/SceneNames.h"
#include "racing_ui/Scenery.h"
#include "racing_ui/StarRow.h"
#include "racing_ui/UIScript.h"
#include "racing_ui/hub/Hub.h"
#include "racing_ui/hub/Showroom.h"
#include "shell/scenes/ChangeScene.h"
#include "widgets/Sway.h"

namespace rz::racing {

namespace {

/// Where the road passes under a track's sign.
Vec2 stopOf(int index) { return {float(index - 2) * 250, index % 2 == 0 ? -262 : -198}; }

}  // namespace

TrackPage::TrackPage(Hub& hub) : Page(hub) {
    addPicture(*this, centered({0, -230}, {1600, 220}), "racing/hub/road");
    tracks_ = addGroup("tracks");
    title_ = addHeader("", to(&Hub::ChooseEra));
    locked_ = addNotice(*this, "lockedTrack", "Masih Terkunci", "prop/locked", "");
    locked_->addChoice({"Oke", "ui/icon/check"}).answersBack = true;
}

void TrackPage::opened() {
    const Era& era = *findEra(ChangeScene::namaEra);
    hub.showroom->showScenery(era.look);
    title_->setText("Lintasan {} Era", era.title);

    // openTrack points to a member of the store, so `last` is a reference into it and the
    // decrement below changes the stored value itself. `furthest` is a clamped copy.
    int& last = store().*era.openTrack;
    if (era.key() == "NowEra" && last == Era::tracks) --last;
    tracks_->node().destroyChildren();
    // Keeps the index within the era's tracks: -1 becomes 0, and a value equal to Era::tracks
    // becomes the last index. The first track is therefore open whatever the store holds.
    const int furthest = std::clamp(last, 0, Era::tracks - 1);
    for (int index = 0; index < Era::tracks; ++index) addTrack(era, index, index <= furthest);
    // addTrack() names each button by its track's key. The furthest track is open by definition,
    // so the keys do not start on a locked sign.
    firstFocus = tracks_->node().find(era.track(furthest).key)->get<Button>();
    const StatusCar* chosen = SavedScripts::chosenCar();
    if (!chosen) log::warning("The track page has no chosen car to put on the road");
    // Without a chosen car, or with one that findCar() does not know, the page still works and
    // merely shows no car.
    if (const CarInfo* car = chosen ? findCar(chosen->carName) : nullptr)
        addActor(*tracks_, {.picture = car->portrait(),
                            .at = stopOf(furthest) + Vec2(0, 22),
                            .size = 190,
                            .mirrored = true,
                            .bob = 2,
                            .period = 0.5f});
}

void TrackPage::addTrack(const Era& era, int index, bool open) {
    const TrackInfo& track = era.track(index);
    const int stars = era.stars(index);
    // Post and sign are both placed from the stop on the road. For index 2 the stop is (0, -262),
    // which centres the post on (0, -172) and the sign on (0, 0); for index 1 the sign lands on
    // (-250, 64).
    addPlate(*tracks_, centered(stopOf(index) + Vec2(0, 90), {20, 90}),
             {.color = palette::ice, .corner = 8, .border = palette::navy, .borderWidth = 3});
    Button& button = tracks_->add<Button>(track.key, centered(stopOf(index) + Vec2(0, 262), {236, 290}),
                                          [index] { StartGame(index); });
    button.sound = "sound/rev";

    Plate& card =
        addPlate(button, fill(), {.color = era.color, .corner = 30, .lip = 8, .borderWidth = 6, .shadow = true});
    addPicture(card, at(Anchor::Top, {0, -16}, {210, 140}), track.picture());
    addLabel(card, band(Anchor::Top, -160, 42, 14), track.name, outlinedText(29).onOneLine());
    Plate& number = addPlate(card, at(Anchor::TopLeft, {-6, 14}, {56, 60}),
                             {.color = palette::navy, .corner = 100, .lip = 4, .borderWidth = 4});
    addLabel(number, fill({}, {0, 2}), std::to_string(index + 1), {.size = 32});

    const Layout foot = at(Anchor::Bottom, {0, 24}, {164, 62});
    if (!open) {
        // Grey and out of the keys' way, but a tap is answered with what opens it.
        addPicture(*tracks_, centered(button.layout.offset + Vec2(0, -92), {66, 66}), "prop/locked");
        button.grey = true;
        button.focusable = false;
        button.sound = "sound/locked";
        // Track 0 is never locked, so index - 1 is at least 0. The era is captured by reference
        // and must outlive the button.
        button.onClick = [this, &era, index] {
            locked_->text->setText("Raih juara 1, 2 atau 3 di {} untuk membuka {}.", era.track(index - 1).name,
                                   era.track(index).name);
            locked_->show();
        };
        return;
    }
    // A track with stars shows its row and no play badge. One without stars gets the badge, and
    // also an empty row unless this is the last era.
    if (stars > 0 || !era.last()) addStarRow(card, foot, stars);
    if (stars > 0) return;
    Plate& play = addPlate(card, at(Anchor::Top, {0, -48}, {76, 80}),
                           {.color = palette::orange, .corner = 100, .lip = 4, .borderWidth = 4, .gloss = true});
    addPicture(sway(play, {.pulse = 0.08f, .period = 1.2f}), fill({18, 18}, {2, 2}), "ui/icon/play");
}

void TrackPage::StartGame(int levelnum) {
    // Counted from 0, so the sign numbered 3 stores 2. It is set before leaving because the
    // handler's index is kept nowhere else.
    SavedScripts::trackLevel = levelnum;
    UIScript::instance->leaveFor(std::string(nextTrackKey));
}

}  // namespace rz::racing
