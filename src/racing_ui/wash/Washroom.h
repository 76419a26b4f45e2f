#pragma once

#include <array>

#include "engine/ui/Label.h"
#include "engine/ui/ParticleView.h"
#include "photo/face/Object3D.h"
#include "widgets/Bar.h"
#include "widgets/Button.h"

namespace rz::racing {

/// Something to clean. Its rectangle is where a finger counts.
class Grime : public Widget {
public:
    /// What fades as it is washed, and the foam that builds up meanwhile. They lie wherever they have to be drawn.
    Ref<Widget> dirt, lather;

    bool isUnder(Vec2 screenPoint) const { return live() && rect().contains(toLocal(screenPoint)); }

private:
    void onEnable() override { showLook(true); }
    void onDisable() override { showLook(false); }
    void showLook(bool shown) const;
};

/// What both washes are played in: the mirror over the basin with the child's dirty face in it, and the controls.
class Washroom : public Widget {
public:
    enum Target { Face, Hair, Teeth, Smell };

protected:
    Washroom();

    Ref<photo::Object3D> view;
    /// By `Target`. The teeth start hidden.
    std::array<Ref<Grime>, 4> objekYangDicuci;
    /// Its children go where the finger scrubs.
    Ref<ParticleView> particleBubble;
    Ref<Label> washTittle;
    Ref<Bar> washSlider;
    Ref<Button> startBtn, backBtn;

    /// Whether the held finger is on it. The foam then goes there.
    bool foamsOn(const Grime& grime);
    /// Whether the finger has moved sideways in this frame, which is one stroke, with its sound.
    bool strokes(const char* sound);

private:
    void addGrime();
    void lateUpdate() override;

    double nextSoundAt_ = 0;
    bool foaming_ = false;
};

}  // namespace rz::racing
