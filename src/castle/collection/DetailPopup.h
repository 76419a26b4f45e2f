#pragma once

#include "castle/cast/Cast.h"
#include "engine/ui/CameraView.h"
#include "widgets/Popup.h"

namespace rz::castle {

/// A character of the collection book, alive on a small stage, with a name and a few words.
class DetailPopup : public Popup {
public:
    DetailPopup();

    /// Puts the figures on the stage. They are by character id.
    void setModels(Node& models);
    void open(int characterId);

private:
    Routine closeDetailCharacter();

    Ref<CameraView> view_;
    Ref<Label> NamaPet_, species_, DeskripsiPet_;
    std::vector<Ref<Figure>> listViewedpetDetail_;
};

}  // namespace rz::castle
