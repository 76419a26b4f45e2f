#pragma once

#include "minigames/runner/DrawPad.h"
#include "widgets/Basics.h"

namespace rz::runner {

/// The game's own templates, and after them every readable gesture file in the profile.
std::vector<Gesture> loadTrainingSet();

/// The draw window: ten seconds to copy a pattern, for which the pet gets to fly. The run goes on meanwhile.
class PrincessDemo : public Widget {
public:
    /// A drawing must score more than this.
    static constexpr float passingScore = 0.5f;

    explicit PrincessDemo(std::function<void()> onSuccess);

    std::string shouldDraw;
    int DrawTimer = 0;
    Ref<DrawPad> pad;

    /// With a random pattern. On an open window it starts the time afresh, and a second countdown beside the first.
    void DrawEvent();
    void Recognize() { run(ieRecognize()); }
    void cleanDraw() { pad->clear(); }
    /// At once, and without judging the drawing.
    void close();

private:
    void arrange() override;
    Routine countDown();
    Routine ieRecognize();
    bool judge();

    std::function<void()> onSuccess_;
    std::vector<Gesture> trainingSet = loadTrainingSet();
    Ref<Plate> DrawPanel;
    Ref<PictureBox> PatokanGambar;
    Ref<Label> uiDrawTime;
};

}  // namespace rz::runner
