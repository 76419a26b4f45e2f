/*
 * Builds the page that both scan scenes share and keeps its side panel in step with the scan. The
 * viewfinder's Scan flag and the camera's frame are read on each update, and decide the guide's
 * words and whether the warning may stay. Reward cards take the guide's place while they are
 * shown, and their owner fills them in and shows them.
 */
#include "scan/ScanPage.h"

#include "device/camera/CameraDevice.h"
#include "engine/animation/Tween.h"
#include "engine/audio/Audio.h"
#include "engine/core/Time.h"
#include "widgets/Basics.h"
#include "widgets/Celebration.h"
#include "widgets/Sway.h"

namespace rz::scan {
namespace {

// Centred at x -92 and 768 wide, the viewfinder ends at 292. The side place starts at 482 - 140 =
// 342, which leaves a gap of 50.
const Layout viewfinderPlace = centered({-92, -14}, Viewfinder::windowSize);
const Layout sidePlace = centered({482, -40}, {280, 520});
constexpr float patienceSeconds = 1.5f;

}  // namespace

// Picture, name and kind begin empty and are for the owner to fill before showing the card. Good
// news alone gets the rays, the twinkle and the sparkle.
RewardCard::RewardCard(News news, std::string text) : Plate(panelPlate()), news_(news) {
    const Layout prize = at(Anchor::Top, {0, -64}, {200, 246});
    if (news == News::Good) addRays(*this, at(Anchor::Top, {0, -52}, {270, 270}));
    picture = sway(addPicture(*this, prize, {}), {.bob = 4, .rock = 3});
    if (news == News::Good) addTwinkle(*this, prize);
    addRibbon(*this, at(Anchor::Top, {0, 26}, {230, 72}), news == News::Good ? "Hore!" : "Ups!");
    name = addLabel(*this, band(Anchor::Top, -316, 54, 20), "", inkText(42).onOneLine());
    kind = addLabel(*this, band(Anchor::Top, -366, 32, 20), "", inkText(26).colored(palette::purple).onOneLine());
    message = addLabel(*this, band(Anchor::Bottom, 28, 112, 22), std::move(text), inkText(26));
    hide();
}

// Runs at each showing, so sound and spring start over whenever a hidden card comes back.
void RewardCard::onEnable() {
    playSound(news_ == News::Good ? "sound/unlock" : "sound/notice");
    run(tween({0.35f, Ease::OutBack}, [this](float t) { swell = glm::mix(0.5f, 1.f, t); }));
    if (news_ == News::Good) sparkle(*picture);
}

ScanPage::ScanPage(const std::string& world, std::function<void()> onBack) {
    addBackdrop(*this, world + "/scan/room");
    addTwinkle(*this, fill());
    viewfinder = add<Viewfinder>("Viewfinder", viewfinderPlace, world);
    // Needs the viewfinder to exist, since the warning is added as its child.
    addWarning();

    side_ = addGroup("Side", sidePlace);
    guide = side_->addGroup("Guide", at(Anchor::Bottom, {0, -36}, {300, 360}));
    auto& bubble = sway(addPicture(*side_, at(Anchor::Top, {}, {280, 190}), "scan/bubble"), {.bob = 3});
    speech_ = addLabel(bubble, fill({24, 32}, {0, 14}), "", inkText(30));
    tally = addPill(*this, centered({482, 296}, {230, 66}), "scan/cards", "");
    controls = addGroup("Controls");
    // Caption, icon and handler are replaced once the button is bound to a tracker.
    mode = addTileButton(*controls, centered({-570, -110}, {112, 108}), {"Mode", "scan/cards"}, {});
    addBackButton(*controls, std::move(onBack));
}

void ScanPage::addWarning() {
    warning = viewfinder->add<Plate>("Warning", band(Anchor::Bottom, 20, 104, 24), cardPlate(theme().paper));
    addPicture(*warning, at(Anchor::Left, {16, 2}, {76, 76}), "prop/woman-and-man-holding-hands");
    addLabel(*warning, fill({146, 12}, {-42, 2}), "Bermainlah bersama Ayah atau Bunda, dan perhatikan sekitarmu, ya!",
             inkText(25).aligned(Anchor::Left));
    addButton(*warning, at(Anchor::Right, {-16, 2}, {160, 76}), {"Oke", "ui/icon/check"}, [this] { warning->hide(); });
}

RewardCard& ScanPage::addRewardCard(std::string name, RewardCard::News news, std::string message) {
    // The card is also listed, so that update() knows when to hide the guide. The result refers to
    // the card itself and not to the list's entry, so it stays good when the list grows.
    return *rewards_.emplace_back(add<RewardCard>(std::move(name), sidePlace, news, std::move(message)));
}

void ScanPage::update() {
    // The guide and the reward cards share sidePlace, so the guide shows only while no card does.
    side_->show(std::ranges::none_of(rewards_, [](const Ref<RewardCard>& card) { return card->shown(); }));
    if (viewfinder->Scan) warning->hide();

    const SharedFrame frame = cameraDevice().frame();
    // Counts only while a still picture is in view without a card found; a filmed frame, no frame
    // or a found card sets it back to 0. Live film therefore never leads to the advice to try
    // another card, while a still picture does so after 1.5 seconds.
    searchedSeconds_ = frame && !frame->filmed && !viewfinder->Scan ? searchedSeconds_ + deltaTime() : 0;
    speech_->setText(advice());
    mode->show(!cameraDevice().blind());
}

std::string ScanPage::advice() const {
    if (viewfinder->Scan) return "Lihat, kartumu jadi hidup!";
    return searchedSeconds_ < patienceSeconds ? request : "Hmm, bukan yang ini. Coba kartu lain, ya!";
}

}  // namespace rz::scan
