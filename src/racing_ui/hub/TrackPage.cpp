#include "racing_ui/hub/TrackPage.h"

#include "racing_ui/StarRow.h"
#include "racing_ui/UIScript.h"
#include "racing_ui/hub/Hub.h"
#include "racing_ui/hub/Showroom.h"
#include "shell/scenes/ChangeScene.h"
#include "widgets/Celebration.h"
#include "widgets/Sway.h"

namespace rz::racing {

TrackPage::TrackPage(Hub& hub) : Page(hub) {
    addPicture(*this, centered({0, -50}, {1600, 420}), "racing/hub/road");
    tracks_ = addGroup("tracks");
    title_ = addHeader("", to(&Hub::ChooseEra));
}

void TrackPage::opened() {
    const Era& era = *findEra(ChangeScene::namaEra);
    hub.showroom->showScenery(era.look);
    title_->setText("Lintasan {} Era", era.title);

    int& last = store().*era.openTrack;
    if (era.key() == "NowEra" && last == Era::tracks) --last;
    tracks_->node().destroyChildren();
    for (int index = 0; index < Era::tracks; ++index) addTrack(era, index, index <= std::max(last, 0));
}

void TrackPage::addTrack(const Era& era, int index, bool open) {
    const TrackInfo& track = era.track(index);
    const Vec2 place{float(index - 2) * 244, index % 2 == 0 ? -170 : 80};
    Button& button = tracks_->add<Button>(track.key, centered(place, {264, 240}), [index] { StartGame(index); });
    button.setLocked(!open);
    button.sound = "sound/rev";

    Plate& card =
        addPlate(button, fill(), {.color = era.color, .corner = 30, .lip = 8, .borderWidth = 6, .shadow = true});
    addPicture(card, at(Anchor::Top, {0, -14}, {237, 158}), track.picture());
    addLabel(card, band(Anchor::Bottom, 18, 46, 14), track.name, outlinedText(30).onOneLine());
    Plate& number = addPlate(card, at(Anchor::TopLeft, {-12, 12}, {56, 60}),
                             {.color = palette::navy, .corner = 100, .lip = 4, .borderWidth = 4});
    addLabel(number, fill({}, {0, 2}), std::to_string(index + 1), {.size = 32});

    const int stars = era.stars(index);
    if (!open)
        addPicture(card, centered({0, 26}, {96, 96}), "prop/locked");
    else if (stars > 0 || &era != &eras().back())
        addStarRow(card, at(Anchor::Top, {14, 38}, {164, 62}), stars);
    if (open && stars == 0) {
        sway(button, {.pulse = 0.025f, .period = 1.2f});
        Plate& play = addPlate(card, at(Anchor::Right, {14, -22}, {68, 72}),
                               {.color = palette::green, .corner = 100, .lip = 4, .borderWidth = 4, .gloss = true});
        addPicture(play, fill({16, 16}, {2, 2}), "ui/icon/play");
    }
    popIn(button, 0.05f * float(index));
}

void TrackPage::StartGame(int levelnum) {
    SavedScripts::trackLevel = levelnum;
    UIScript::instance->leaveFor("StartGame");
}

}  // namespace rz::racing
