#pragma once

#include "engine/render/Picture.h"
#include "engine/routine/Task.h"
#include "engine/ui/Widget.h"

namespace rz::photo {

inline constexpr std::string_view album = "Radezir Rizu Dovu ";
/// What hidden controls get to leave the screen before a grab, and the rest after it.
inline constexpr float secondsBeforeGrab = 0.5f, secondsAfterGrab = 0.3f;

/// A grab of the whole screen.
struct Photo {
    PictureRef picture;
    Bytes png;

    /// Under the date and time, by the file writer, since the disk may take a tenth of a second. Says whether that
    /// worked.
    [[nodiscard]] Task<bool> saveToAlbum() const;
};

/// For a screen with a shutter, as it opens. A software renderer takes long over its first frame with smooth edges,
/// which then falls among the frames of opening instead of on the shutter.
void readyShutter();

/// Grabs the screen at the end of this frame, with a click and a flash over `screen`. The last grab is also kept in
/// the cache folder.
Task<Photo> capture(Ref<Widget> screen);

/// Tells whether a photo reached the album.
class SavedNotice : public Widget {
public:
    SavedNotice() { hide(); }
    void report(bool saved);
};

}  // namespace rz::photo
