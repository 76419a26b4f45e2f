#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/PictureBox.h"
#include "racing/garage/Catalog.h"

namespace rz::racing {

/// The track that a scene such as "dinoTrack2" is raced on. The bake lets the kit's tables name no other scene.
const TrackInfo& trackOfScene(const std::string& scene);

/// A white frame for a picture of a course. Returns the picture.
PictureBox& addCourseFrame(Widget& parent, Layout place);

/// Picture, name and number of a track of the running championship.
class UpdateSpriteScale : public Widget {
public:
    UpdateSpriteScale();

    /// Its first track.
    void VKT_UpdateTrackSprite() { showTrack(0); }
    /// Its current track, which after the last is the first again.
    void VKT_UpdateNextTrackSprite();

private:
    void showTrack(int index);

    Ref<PictureBox> trackSprite;
    Ref<Label> trackName, trackPositionInList;
};

}  // namespace rz::racing
