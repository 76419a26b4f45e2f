/*
 * Sets up the mirror, the dirt on the face and the controls, and offers the finger checks that a
 * wash is played with. A derived class calls foamsOn() in each frame of its update, then strokes()
 * to learn whether the finger moved. foamsOn() also places the foam and raises a flag, which
 * lateUpdate() uses up to keep the foam running for that frame. The dirt and lather are drawn on
 * the face or head, apart from the Grime that marks where a finger counts.
 */
#include "racing_ui/wash/Washroom.h"

#include "engine/audio/Audio.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "photo/face/FaceMask.h"
#include "racing/flow/SceneNames.h"
#include "racing_ui/UIScript.h"
#include "widgets/Basics.h"
#include "widgets/Sway.h"

namespace rz::racing {
namespace {

constexpr float secondsBetweenSounds = 0.28f;

ParticleStyle foam() {
    return {.picture = "racing/wash/bubble",
            .rate = 45,
            .lifetime = {0.7f, 1.4f},
            .size = {22, 66},
            .growth = 1.3f,
            .speed = {30, 170},
            .area = {70, 50, 0},
            .gravity = {0, 130, 0},
            .drag = 1.5f};
}

ParticleStyle driftingBubbles() {
    return {.picture = "racing/wash/bubble",
            .rate = 1.6f,
            .lifetime = {4, 7},
            .size = {20, 56},
            .speed = {40, 90},
            .spread = 20,
            .area = {700, 60, 0}};
}

}  // namespace

// The looks are not children of the Grime, so they have to be shown and hidden along with it by
// hand. Either may still be empty, since make() fills them in after the Grime has been added.
void Grime::showLook(bool shown) const {
    for (const Ref<Widget>& look : {dirt, lather})
        if (look) look->show(shown);
}

Washroom::Washroom() {
    view = add<photo::Object3D>("Object3D", photo::windowPlace);
    addGrime();
    addBackdrop(*this, "racing/wash/washroom");
    add<ParticleView>("bubbles", centered({0, -470}, {}), driftingBubbles());
    sway(addPicture(*this, centered({268, -470}, {110, 110}), "racing/wash/duck"), {.bob = 4, .rock = 6});

    washTittle = add<Label>("washTittle", centered({0, 410}, {560, 96}), "", outlinedText(38));
    // The gauge takes the same place as the instruction, so it stays hidden until scrubbing starts
    // and the instruction is cleared.
    Plate& gauge = addPlate(*this, centered({0, 410}, {500, 64}), pillPlate());
    addPicture(gauge, at(Anchor::Left, {12, 0}, {52, 52}), "prop/bubbles");
    washSlider = gauge.add<Bar>("washSlider", at(Anchor::Right, {-20, 0}, {406, 32}), palette::sky);
    gauge.hide();

    particleBubble = add<ParticleView>("particleBubble", centered({}, {}), foam());
    particleBubble->emitting = false;
    // The button has no action yet; the derived class gives it one.
    startBtn = sway(addButton(*this, centered({0, -540}, {360, 134}), {"Mulai", "prop/soap"}, {}),
                    {.pulse = 0.03f, .period = 1.2f});
    backBtn = addBackButton(*this, [] { UIScript::instance->leaveFor(std::string(hubScene)); });
}

void Washroom::addGrime() {
    Widget& head = *view->anchor3d;
    const auto onSkin = [&](const char* picture) -> Widget& {
        return view->worn().add<photo::FaceMesh>(picture, fill(), *view, picture);
    };
    const auto onHead = [&](const char* picture) -> Widget& { return addPicture(head, photo::headwearPlace, picture); };
    const auto make = [](Widget& parent, const char* name, Layout place, Widget& dirt, Widget& lather) -> Grime& {
        auto& grime = parent.add<Grime>(name, place);
        grime.dirt = dirt;
        grime.lather = lather;
        // The foam starts invisible and gains opacity as strokes are counted.
        lather.opacity = 0;
        return grime;
    };
    // The dirt is made in statements of its own so that it is added before the foam, as C++ leaves
    // open in which order the arguments of make() are evaluated.
    Widget &mud = onSkin("racing/wash/face-dirt"), &leaves = onHead("racing/wash/hair-dirt");
    Widget& fumes = sway(onHead("racing/wash/smell"), {.bob = 8, .pulse = 0.015f, .period = 1.6f});
    objekYangDicuci[Face] = make(head, "face", centered({0, -50}, {320, 330}), mud, onSkin("racing/wash/face-foam"));
    objekYangDicuci[Hair] = make(head, "hair", centered({0, 180}, {400, 190}), leaves, onHead("racing/wash/hair-foam"));
    // Smell has no foam, but stroke() sets the opacity of the lather without a check, so an empty
    // group stands in.
    objekYangDicuci[Smell] = make(head, "smell", centered({0, -280}, {520, 130}), fumes, head.addGroup("scent"));

    Widget& mouth = view->addMouthAnchor("mouth");
    const Layout lips = centered({}, {200, 130});
    Widget& germs = sway(addPicture(mouth, lips, "racing/wash/teeth-dirt"), {.rock = 3, .period = 0.7f});
    objekYangDicuci[Teeth] = make(mouth, "teeth", lips, germs, addPicture(mouth, lips, "racing/wash/teeth-foam"));
    objekYangDicuci[Teeth]->hide();
    // The germs hang on the mouth beside the Grime and are hidden in their own right. The foam
    // needs no such step, being fully transparent.
    germs.hide();
}

bool Washroom::foamsOn(const Grime& grime) {
    const Touch& pointer = input().pointer();
    if (!pointer.held || !grime.isUnder(pointer.position)) return false;
    // The touch is converted to this widget's own space, in which the foam is laid out from the
    // centre.
    particleBubble->layout.offset = toLocal(pointer.position);
    return foaming_ = true;
}

bool Washroom::strokes(const char* sound) {
    // Purely vertical movement doesn't count, nor does a finger held still.
    if (input().pointer().delta.x == 0) return false;
    // This limits the sound, not the strokes: after a sound at 10.00 seconds the next can come at
    // 10.28, while strokes in between still return true.
    if (gameTime().realNow() >= nextSoundAt_) {
        nextSoundAt_ = gameTime().realNow() + secondsBetweenSounds;
        playSound(sound, 1, decorRng().uniform(0.9f, 1.15f));
    }
    return true;
}

// Reading the flag also clears it, so the foam stops in the first frame without a successful
// foamsOn(). This relies on running after update().
void Washroom::lateUpdate() { particleBubble->emitting = std::exchange(foaming_, false); }

}  // namespace rz::racing
