#pragma once

#include "engine/ui/PictureBox.h"

namespace rz {

/// The world's curtains, which hide a change of page or scene. They block the screen while they close and while they
/// are closed; once they draw back, what they uncover takes touches and keys at once. Both moves run in real time, and
/// each takes over from wherever the other had got to.
class Transition : public Widget {
public:
    static constexpr float duration = 0.45f;

    /// One that starts closed opens by itself on its first frame.
    explicit Transition(bool startsClosed = false);

    void cover();
    void uncover();
    bool covered() const { return closure_ >= 1; }

private:
    void update() override;
    void arrange() override;

    Ref<PictureBox> left_, right_;
    float closure_, target_ = 0;
};

/// On a canvas of its own, over everything else in the scene.
Transition& addTransition(Node& scene, bool startsClosed = false);

}  // namespace rz
