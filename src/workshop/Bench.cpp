/*
 * Builds the common furniture of the workshop's trial scenes: a screen with a back button and
 * music, a panel, a flat camera, and helpers for input, hints and readouts. `addPanelBench` builds
 * on `addBench`; the other helpers stand alone and go wherever a scene wants them.
 */
#include "workshop/Bench.h"

#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scenes.h"
#include "shell/audio/SceneMusic.h"
#include "shell/scenes/SceneNames.h"

namespace rz::workshop {
namespace {

float held(Key arrow, Key letter) { return input().key(arrow).held || input().key(letter).held ? 1 : 0; }

class Readout : public Label {
public:
    Readout(std::function<std::string()> source, float size) : Label("", inkText(size)), source_(std::move(source)) {}

private:
    // Asks the source anew at each late update, so whatever it captures must live as long as this
    // label.
    void lateUpdate() override { setText(source_()); }

    std::function<std::string()> source_;
};

}  // namespace

Canvas& addBench(Node& scene, std::string title, const Theme& theme) {
    Canvas& screen = addScreen(scene, theme);
    Canvas& front = scene.make<Canvas>("Bench", screen.order + 1);
    addBackButton(front, [] { scenes().load(startScene); }).focusable = false;
    if (!title.empty()) addRibbon(front, at(Anchor::Top, {0, -18}, {520, 80}), std::move(title));
    addSceneMusic(scene, "music/start");
    return screen;
}

Plate& addPanelBench(Node& scene, std::string title, PictureRef backdrop, const Theme& theme) {
    // The empty title keeps `addBench` from adding its ribbon; the panel carries the title
    // instead.
    Canvas& screen = addBench(scene, "", theme);
    addBackdrop(screen, std::move(backdrop));
    Plate& panel = addPlate(screen, centered({0, -24}, {980, 560}), panelPlate());
    addRibbon(panel, at(Anchor::Top, {0, 36}, {520, 80}), std::move(title));
    return panel;
}

Camera& addFlatStage(Node& scene, PictureRef backdrop) {
    constexpr float backdropWidth = 16;
    constexpr int behindEverything = -10;
    Camera& camera = scene.make<Camera>("Camera");
    camera.node().localPosition = {0, 0, -10};
    camera.orthoSize = 3.6f;
    camera.background = palette::sky;
    scene.addChild("Backdrop", {0, 0, 10}).add<Sprite>(std::move(backdrop), backdropWidth, behindEverything);
    return camera;
}

Vec2 directionAxes() {
    // Opposite keys cancel out, and an arrow held with its letter still counts once.
    const Vec2 keys{held(Key::RightArrow, Key::D) - held(Key::LeftArrow, Key::A),
                    held(Key::UpArrow, Key::W) - held(Key::DownArrow, Key::S)};
    const Vec2 stick{input().pad(0)[PadAxis::LeftX], -input().pad(0)[PadAxis::LeftY]};
    // Clamps each axis by itself: a held key and a stick at 0.5 give 1, and a diagonal of keys
    // gives (1, 1), which is longer than 1.
    return glm::clamp(keys + stick, -1.f, 1.f);
}

Grid& addButtonRow(Widget& parent, int count, Vec2 cell) {
    return addGrid(parent, at(Anchor::Bottom, {0, 32}, {}), count, cell, {16, 0});
}

void addHint(Widget& screen, std::string text) {
    // An estimate of the width from the byte count, taken before `text` is moved away: 40 bytes
    // give 560.
    const float width = 60 + 12.5f * float(text.size());
    Plate& pill = addPlate(screen, at(Anchor::Top, {0, -106}, {width, 44}), pillPlate());
    addLabel(pill, fill({20, 4}), std::move(text), outlinedText(26).onOneLine());
}

void addReadout(Widget& parent, Layout place, std::function<std::string()> text, float textSize) {
    addPlate(parent, place, wellPlate()).add<Readout>("Readout", fill({22, 10}), std::move(text), textSize);
}

}  // namespace rz::workshop
