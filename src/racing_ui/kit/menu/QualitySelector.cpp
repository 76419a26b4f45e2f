/*
 * Builds the settings page and applies what is chosen on it. Picture quality takes effect at once,
 * whereas a resolution is first only browsed and shown, and reaches the window when the apply
 * button is pressed. The list of resolutions is read anew whenever the page opens, and
 * currentResolution is an index into it.
 */
#include "racing_ui/kit/menu/QualitySelector.h"

#include "engine/platform/Application.h"
#include "engine/render/Graphics.h"
#include "shell/audio/ToggleSoundManager.h"

namespace rz::racing {
namespace {

Widget& addRow(Widget& list, PictureRef icon, std::string caption) {
    Plate& row = addPlate(list, {}, wellPlate());
    addPicture(row, at(Anchor::Left, {22, 0}, {80, 80}), std::move(icon));
    addLabel(row, at(Anchor::Left, {118, 0}, {180, 60}), std::move(caption), inkText(34).aligned(Anchor::Left));
    return row;
}

// An empty value stands for the automatic level, which is why this is an optional and not a plain
// bool.
void ChooseQualitySettings(std::optional<bool> smoothing) { graphics().smoothing = smoothing; }

}  // namespace

// Walks round the list until it finds a fit or is back at the start. From 1920x1080 in {1920x1080,
// 1920x1200, 1280x720}, a step of 1 passes over the second, whose width is the same, and returns
// 2. The list must not be empty, and step may not go below -count, or the index would turn
// negative. A single entry returns itself.
int stepResolution(std::span<const IVec2> resolutions, int current, int step) {
    const int count = int(resolutions.size());
    const auto after = [&](int index) { return (index + step + count) % count; };
    for (int index = after(current); index != current; index = after(index))
        if (glm::all(glm::notEqual(resolutions[index], resolutions[current]))) return index;
    return after(current);
}

QualitySelector::QualitySelector(std::function<void()> back) {
    addHeader("Pengaturan", std::move(back));
    Plate& panel = addPlate(*this, centered({0, -44}, {1060, 500}), panelPlate());
    Grid& list = addGrid(panel, centered({0, 4}, {}), 1, {980, 130}, {0, 16});
    addVolume(addRow(list, "prop/speaker-high-volume", "Suara"));
    addQuality(addRow(list, "prop/sparkles", "Kualitas"));
    addResolution(addRow(list, "prop/desktop-computer", "Resolusi"));
}

void QualitySelector::addVolume(Widget& row) {
    auto& volume = row.add<Slider>("Volume", at(Anchor::Left, {310, 0}, {490, 76}));
    Toggle& mute = addSwitch(row, "Mute", at(Anchor::Right, {-30, 0}, {116, 76}));
    // Beside the page rather than in it, so that the stored volume holds from the menu's first frame.
    mute.node().add<ToggleSoundManager>(node().parent()->add<AudioManager>(volume, mute), mute);
    firstFocus = volume;
}

void QualitySelector::addQuality(Widget& row) {
    const struct {
        ButtonLook look;
        std::optional<bool> smoothing;
    } levels[] = {
        {{"Ringan", "prop/feather"}, false}, {{"Otomatis", "prop/robot"}, {}}, {{"Halus", "prop/gem-stone"}, true}};

    Grid& choices = addGrid(row, at(Anchor::Right, {-24, 0}, {}), Grid::oneRow, {212, 80}, {10, 0});
    std::vector<Ref<Toggle>> toggles;
    for (const auto& level : levels) {
        Toggle& choice = addChoice(choices, centered({}, choices.cell), level.look);
        // The state is set before onChange is assigned, so building the page does not itself apply
        // a quality level.
        choice.setOn(graphics().smoothing == level.smoothing);
        // The level is captured by value because the levels array is gone once this method
        // returns.
        choice.onChange = [smoothing = level.smoothing](bool) { ChooseQualitySettings(smoothing); };
        toggles.emplace_back(choice);
    }
    Toggle::group(toggles);
}

void QualitySelector::addResolution(Widget& row) {
    addIconButton(row, "LastResolution", at(Anchor::Left, {304, 0}, {76, 82}), "ui/icon/back", palette::blue,
                  [this] { ChooseResolution(-1); });
    txt_Resolution = addLabel(row, at(Anchor::Left, {386, 0}, {216, 60}), "", inkText(36).onOneLine());
    addIconButton(row, "NextResolution", at(Anchor::Left, {608, 0}, {76, 82}), "ui/icon/next", palette::blue,
                  [this] { ChooseResolution(1); });
    addButton(row, at(Anchor::Right, {-24, 0}, {246, 80}), {"Terapkan", "ui/icon/check"},
              [this] { ValidateResolution(); });
}

void QualitySelector::onEnable() {
    resolutions_ = application().window.resolutions();
    currentResolution = int(std::ranges::find(resolutions_, screen().window) - resolutions_.begin());
    // When the window's size is not listed, the search ends at the list's size, say 3 of 3
    // entries. Appending the size makes just that index valid, and it also means the list is never
    // empty for stepResolution.
    if (currentResolution == std::ssize(resolutions_)) resolutions_.push_back(screen().window);
    showResolution();
    KitPage::onEnable();
}

// Changes only the choice and its label. Leaving without applying drops it, since onEnable starts
// again from the window's size.
void QualitySelector::ChooseResolution(int step) {
    currentResolution = stepResolution(resolutions_, currentResolution, step);
    showResolution();
}

void QualitySelector::ValidateResolution() const { application().window.goFullscreen(resolutions_[currentResolution]); }

void QualitySelector::showResolution() {
    txt_Resolution->setText("{}x{}", resolutions_[currentResolution].x, resolutions_[currentResolution].y);
}

}  // namespace rz::racing
