#include "shell/start/WorldButton.h"

#include "engine/storage/Prefs.h"
#include "shell/account/LoginState.h"
#include "shell/bus/TvNotificationCenter.h"
#include "shell/content/Assetbundle.h"
#include "widgets/Basics.h"
#include "widgets/Celebration.h"
#include "widgets/Sway.h"

namespace rz {
namespace {

// Each family that plays on the device has its own, so that a second one does not start on the first one's world.
std::string lastWorldKey() {
    return fmt::format("LastWorld.{}", loginState().DataRegister.ParentUserName.value_or(""));
}

}  // namespace

WorldButton::WorldButton(GameType world, const Look& look)
    : Button([this] { DownloadOrStartGame(); }), tipeGame_(world) {
    addPlate(*this, fill({0, 22}, {0, 6}),
             {.color = white, .corner = 44, .lip = 9, .border = look.color, .borderWidth = 8, .shadow = true});
    art_ = addPicture(*this, fill({14, 40}, {0, 10}), look.picture, rgb(0xc4bcd8));
    art_->fit = PictureBox::Fit::Stretch;

    Plate& ribbon = addPlate(*this, at(Anchor::Top, {0, 18}, {390, 76}), buttonPlate(look.color));
    addLabel(ribbon, fill({20, 8}, {0, 4}), look.title, outlinedText(40).onOneLine());

    lock_ = addGroup("lock", centered({0, 10}, {340, 200}));
    sway(addPicture(*lock_, centered({0, 10}, {110, 110}), "prop/locked"), {.bob = 5, .rock = 5});
    // Over the busy picture the bar needs a rim and a dark track, or its green reads as part of the scene.
    progress_ = lock_->add<Bar>("progress", band(Anchor::Bottom, 0, 36), palette::green);
    progress_->style.color = theme().ink.withAlpha(0.85f);
    progress_->style.border = white;
    progress_->style.borderWidth = 4;
    progress_->hide();

    plate = addPlate(*this, at(Anchor::Bottom, {0, -8}, {410, 88}), buttonPlate(palette::purple));
    icon = addPicture(*plate, at(Anchor::Left, {22, 4}, {48, 48}), "ui/icon/download");
    label = addLabel(*plate, fill({50, 12}, {26, 4}), "CHECKING GAME DATA..", outlinedText(36).onOneLine());

    // From the start and for good, since the layer also reports while another panel is in front.
    const WorldContent& messages = contentOf(world);
    bus().AddObserver({this, &WorldButton::FinishInitializeAssetBundle}, TvMessageCenter::AA_FINISHINITITALIZE);
    bus().AddObserver({this, &WorldButton::GetDownloadSize}, messages.sizeMessage);
    bus().AddObserver({this, &WorldButton::GetDownloadPercentage}, messages.progressMessage);
    bus().AddObserver({this, &WorldButton::UpdateText}, messages.textMessage);
}

void WorldButton::onEnable() { swell = 0.7f; }

void WorldButton::unlock() {
    if (!lock_->shown()) return;
    if (progress_->shown()) sparkle(*this);
    lock_->hide();
    art_->tint = white;
    icon->picture = "ui/icon/play";
    plate->style.color = palette::green;
    sway(*plate, {.pulse = 0.025f, .period = 1.4f});
}

std::optional<GameType> WorldButton::lastEntered() {
    switch (prefs().getInt(lastWorldKey(), -1)) {
        case int(GameType::Vrumbo): return GameType::Vrumbo;
        case int(GameType::LumoraCastle): return GameType::LumoraCastle;
        default: return std::nullopt;
    }
}

void WorldButton::DownloadOrStartGame() {
    if (!lock_->shown()) {
        prefs().setInt(lastWorldKey(), int(tipeGame_));
        return onEnter();
    }
    const bool measured =
        condition_ == AssetBundleCondition::NeedUpdate || condition_ == AssetBundleCondition::Completed;
    if (!measured || downloadSize_ <= 0) return;
    condition_ = AssetBundleCondition::Downloading;
    progress_->show();
    // The tap is answered at once, also by a host that is slow to send its first bytes. A wait for the other world
    // says so over this, within the post.
    label->setText("Downloading.. 0%");
    bus().PostNotification(
        TvMessageCenter::AA_STARTINITIALIZE, this,
        tipeGame_ == GameType::Vrumbo ? ContentRequest::downloadRacing : ContentRequest::downloadCastle);
}

void WorldButton::GetDownloadSize(std::int64_t bytes) {
    downloadSize_ = bytes;
    label->setText(bytes <= 0 ? "Loading Data Game.." : updateText());
}

void WorldButton::GetDownloadPercentage(int percentage) {
    if (percentage == worldLoadedPercentage) {
        downloadSize_ = 0;
        return bus().PostNotification(TvMessageCenter::AA_FINISHINITITALIZE, this, int(tipeGame_));
    }
    progress_->value = float(percentage) / 100;
    label->setText(percentage == 100 ? "Loading Data Game.." : fmt::format("Downloading.. {}%", percentage));
}

void WorldButton::FinishInitializeAssetBundle(int world) {
    if (world != int(tipeGame_)) return;
    const bool complete = downloadSize_ <= 0;
    condition_ = complete ? AssetBundleCondition::Completed : AssetBundleCondition::NeedUpdate;
    label->setText(complete ? "Mulai main" : updateText());
    if (complete) onComplete();
}

std::string WorldButton::updateText() const {
    if (downloadSize_ == unknownDownloadSize) return "Coba unduh lagi";
    return _Assetbundle::Byte2TextFormater(float(downloadSize_)) + " Update";
}

}  // namespace rz
