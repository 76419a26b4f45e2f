#pragma once

#include "castle/cast/Cast.h"
#include "castle/flow/SceneTransitionAnimate.h"
#include "engine/ui/CameraView.h"
#include "engine/ui/Label.h"
#include "widgets/Button.h"

namespace rz::castle {

/// The ceremony in which a child pet becomes an adult.
class PetEvolutionManager : public Widget {
public:
    explicit PetEvolutionManager(SceneTransitionAnimate& curtains);

private:
    void start() override { run(PetShinka()); }
    Routine PetShinka();
    /// The child rises, spins ever faster and turns to light.
    Routine gatherLight(Ref<Figure> child);
    /// The adult comes down out of that light.
    Routine shedLight(Ref<Figure> adult);

    Ref<CameraView> view_;
    Ref<Widget> glow_, TextButton, EffectSementara, leave_;
    Ref<Label> caption_;
    Ref<Button> back_;
};

void buildEvolutionScene(Node& scene);

}  // namespace rz::castle
