/*
 * Opens a timed drawing test and reports a success through the callback given at construction.
 * DrawEvent picks a pattern and starts countDown, which leaves the pad open until the time is up
 * and then hands over to ieRecognize. That routine has judge compare the strokes with the loaded
 * templates, shows the verdict and closes the panel. The pad's touchable flag is shared between
 * them: it is true while a countdown accepts strokes, and ieRecognize reads it to learn whether
 * the window has been opened again.
 */
#include "minigames/runner/PrincessDemo.h"

#include "engine/audio/Audio.h"
#include "engine/content/Assets.h"
#include "engine/core/Random.h"
#include "engine/render/Screen.h"
#include "engine/storage/Folders.h"
#include "minigames/frame/Feedback.h"
#include "widgets/Button.h"
#include "widgets/Celebration.h"

namespace rz::runner {
namespace {

constexpr int drawSeconds = 10;
/// Drawing counts only right of this many pixels, which leaves the pet in view.
constexpr float drawAreaLeft = 630;

struct Pattern {
    const char *picture, *gesture;
};
// The first two pictures expect the same gesture name, so a drawing that is recognised by that
// name passes for either. These names must equal the ones in the gesture files to the letter, as
// judge compares them directly.
constexpr Pattern patterns[]{{"castle/runner/Pattern1", "patter1"},
                             {"castle/runner/Pattern2", "patter1"},
                             {"castle/runner/Pattern3", "patter3"}};

}  // namespace

std::vector<Gesture> loadTrainingSet() {
    std::vector<Gesture> gestures;
    const auto add = [&](const std::string& name, const Bytes& xml) {
        if (const auto gesture = Gesture::fromXml(xml))
            gestures.push_back(*gesture);
        else
            log::warning("{} is not a gesture, and is skipped", name);
    };
    for (const std::string& entry : assets().entriesUnder("GestureSet/10-stylus-MEDIUM/"))
        add(entry, assets().read(entry));

    log::debug("{}", folders().data.string());
    // Given an error code, the iterator over a folder that cannot be opened starts at its end
    // instead of throwing, so the loop is skipped and the game's own templates remain.
    std::error_code noFolder;
    for (const Path& file : std::filesystem::directory_iterator(folders().data, noFolder))
        if (file.extension() == ".xml") add(file.string(), readFile(file).value_or(""));
    return gestures;
}

PrincessDemo::PrincessDemo(std::function<void()> onSuccess) : onSuccess_(std::move(onSuccess)) {
    // The width of 560 is only a start, since arrange sets it again.
    DrawPanel = add<Plate>("DrawPanel", at(Anchor::Right, {-16, -26}, {560, 500}),
                           PlateStyle{.color = palette::plum.withAlpha(0.55f), .corner = 36});
    PatokanGambar = addPicture(*DrawPanel, fill({30, 44}, {0, -10}), {});
    pad = DrawPanel->add<DrawPad>("DrawPad", fill());
    addRibbon(*DrawPanel, at(Anchor::Top, {0, 24}, {340, 62}), "Ikuti gambarnya!");
    uiDrawTime = addPill(*DrawPanel, at(Anchor::BottomLeft, {14, 14}, {128, 60}), "prop/hourglass-not-done", "");
    addIconButton(*DrawPanel, "Erase", at(Anchor::BottomRight, {-14, 14}, {76, 80}), "prop/sponge", palette::sky,
                  [this] { cleanDraw(); })
        .focusable = false;
    DrawPanel->hide();
}

void PrincessDemo::arrange() {
    constexpr float widest = 560, narrowest = 240;
    // The panel hangs from the right, so this is the distance from its right edge back to the
    // drawing limit. With a width of 900, an offset of -16 and the limit at 100, it is 450 - 16 -
    // 100 = 334. Below 240 the panel keeps 240 and reaches past the limit.
    const float room = size().x / 2 + DrawPanel->layout.offset.x - screen().toCanvas({drawAreaLeft, 0}).x;
    DrawPanel->layout.size.x = std::clamp(room, narrowest, widest);
}

void PrincessDemo::DrawEvent() {
    const Pattern& pattern = rng().pick(patterns);
    PatokanGambar->picture = pattern.picture;
    shouldDraw = pattern.gesture;
    playSound("sound/magic");
    // An open panel stays put and only its picture pops in. The cast gives both branches one type.
    popIn(DrawPanel->shown() ? static_cast<Widget&>(*PatokanGambar) : *DrawPanel);
    run(countDown());
}

Routine PrincessDemo::countDown() {
    DrawTimer = drawSeconds;
    pad->touchable = true;
    do {
        uiDrawTime->setText(std::to_string(DrawTimer));
        co_await realSeconds(1);
    } while (--DrawTimer > 0);
    uiDrawTime->setText("0");
    pad->touchable = false;
    Recognize();
}

Routine PrincessDemo::ieRecognize() {
    // An empty pad counts as a failure without reaching the classifier.
    const bool drew = !pad->points.empty(), success = drew && judge();
    if (drew) {
        playSound(success ? "sound/right" : "sound/wrong");
        minigames::floatText(*this, pad->screenRect().center(), success ? "Terbang!" : "Belum mirip",
                             success ? palette::gold : white, 72);
        if (success) sparkle(*pad);
    } else {
        log::debug("User Tidak Menggambar");
    }
    // Must follow judge, which reads the points that this clears.
    cleanDraw();
    co_await seconds(0.5f);
    if (success) onSuccess_();
    // A coin may have opened the window again in the meantime.
    if (!pad->touchable) DrawPanel->hide();
}

bool PrincessDemo::judge() {
    const GestureMatch match = classify(Gesture(pad->points), trainingSet);
    // Both tests must pass: a score of exactly 0.5 still fails, and so does a high score under
    // another name.
    const bool rightShape = match.name == shouldDraw, success = rightShape && match.score > passingScore;
    log::debug("{} {} {}", match.name, match.score, shouldDraw);
    log::debug("{}", success ? "berhasilGambar" : rightShape ? "Gambar Kurang Mirip" : "Gambar Tidak Mirip");
    return success;
}

void PrincessDemo::close() {
    // Comes first, or a waiting countdown would still go on to judge, and a waiting verdict could
    // still call onSuccess_.
    stopRoutines();
    DrawTimer = 0;
    pad->touchable = false;
    cleanDraw();
    DrawPanel->hide();
}

}  // namespace rz::runner
