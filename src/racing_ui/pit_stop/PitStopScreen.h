#pragma once

#include "engine/audio/SoundSource.h"
#include "engine/ui/Widget.h"

namespace rz::racing {

/// The garage that covers the race during a pit stop, with a tune of its own: first the tutorial, then the puzzle.
class PitStopScreen : public Widget {
public:
    PitStopScreen();

private:
    void onEnable() override;
    void onDisable() override;

    Ref<Widget> tutorialUI;
    Ref<SoundSource> trackMusic_;
};

}  // namespace rz::racing
