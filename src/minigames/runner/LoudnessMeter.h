#pragma once

#include "minigames/runner/VoiceControl.h"
#include "widgets/Bar.h"
#include "widgets/Basics.h"

namespace rz::runner {

/// Shows the child's loudness against the marks for running and jumping, and which keys do without a microphone.
class LoudnessMeter : public Widget {
public:
    static constexpr Vec2 usualSize{560, 68};

    explicit LoudnessMeter(const VoiceControl& voice);

private:
    Widget& addMark(float share, PictureRef icon, std::string text);
    void update() override;

    const VoiceControl& voice_;
    Ref<Bar> bar_;
    Ref<Widget> runMark_, jumpMark_, microphone_, keys_;
};

}  // namespace rz::runner
