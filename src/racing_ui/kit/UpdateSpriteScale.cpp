/*
 * Shows one track of the running championship, found by matching its scene name against the
 * catalogue. The widget starts without picture or text, so its owner has to call one of the two
 * update methods, and the championship manager must exist by then.
 */
#include "racing_ui/kit/UpdateSpriteScale.h"

#include "racing/championship/championshipM.h"
#include "widgets/Basics.h"

namespace rz::racing {

const TrackInfo& trackOfScene(const std::string& scene) {
    for (const TrackInfo& track : allTracks())
        if (scene == track.scene()) return track;
    // There is no track to return a reference to, so an unknown scene must end here.
    fail("\"{}\" is not the scene of a track", scene);
}

PictureBox& addCourseFrame(Widget& parent, Layout place) {
    Plate& frame = addPlate(parent, place, {.corner = 18, .lip = 6, .shadow = true});
    PictureBox& course = addPicture(frame, fill({10, 13}, {0, 3}), {});
    course.fit = PictureBox::Fit::Cover;
    return course;
}

UpdateSpriteScale::UpdateSpriteScale() {
    trackSprite = addCourseFrame(*this, fill());
    Plate& tab = addPlate(*this, at(Anchor::Top, {0, 26}, {230, 56}), buttonPlate(palette::blue));
    trackPositionInList = addLabel(tab, fill({16, 6}, {0, 3}), "", outlinedText(30).onOneLine());
    trackName = addLabel(*this, band(Anchor::Bottom, 18, 60, 24), "", outlinedText(44).onOneLine());
}

void UpdateSpriteScale::VKT_UpdateNextTrackSprite() {
    // After the end, the first track is shown, which is where a restart begins.
    if (championshipM::instance->hasEnded()) return VKT_UpdateTrackSprite();
    showTrack(championshipM::instance->currentTrackInTheList);
}

void UpdateSpriteScale::showTrack(int index) {
    const std::vector<std::string>& scenes = championshipM::instance->running().scenesName;
    // The index counts from 0, and at() throws if it lies outside the list. With four scenes,
    // index 0 is shown as "Track 1/4".
    const TrackInfo& track = trackOfScene(scenes.at(index));
    trackSprite->picture = track.picture();
    trackName->setText(track.name);
    trackPositionInList->setText("Track {}/{}", index + 1, scenes.size());
}

}  // namespace rz::racing
