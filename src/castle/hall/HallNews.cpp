/*
 * Runs the exchange with the backend when the hall starts: it queues the castle banner and the
 * monthly winners as pop-ups, and uploads the lists of owned markers and packaging. The two
 * pop-ups are guarded by flags in visit(), which outlives this component, while the uploads go out
 * at each start. The banner and the uploads run as routines, so start does not wait for the
 * backend.
 */
#include "castle/hall/HallNews.h"

#include "castle/CastleVisit.h"
#include "castle/collection/CardCounts.h"
#include "castle/store/PrincessSaveManager.h"
#include "shell/account/LoginState.h"
#include "shell/backend/Addresses.h"
#include "shell/backend/Commands.h"
#include "shell/backend/Fetch.h"
#include "shell/backend/QuietScore.h"
#include "widgets/BannerPopup.h"
#include "widgets/Basics.h"
#include "widgets/Celebration.h"

namespace rz::castle {
namespace {

constexpr std::array winnerMedals{"prop/1st-place-medal", "prop/2nd-place-medal", "prop/3rd-place-medal",
                                  "prop/sports-medal", "prop/sports-medal"};

Routine upload(backend::Request request) { backend::logUpload(co_await request.probeAndSend()); }

}  // namespace

void HallNews::start() {
    if (!std::exchange(visit().isBanner, true)) run(fetchBanner());
    // The flag is set only when is_show is "true", so a start before that leaves the winners for a
    // later one.
    if (loginState().account().monthly.is_show == "true" && !std::exchange(visit().bannerPemenangMuncul, true))
        showWinners();
    checkMarkerLumoraList();
    checkPackaginglist();
}

Routine HallNews::fetchBanner() {
    const PictureRef picture = co_await backend::fetchPicture(address::banner("bannerZR.png"));
    // Without a picture no pop-up is made. The flag is already set by then, so this run does not
    // try again.
    if (!picture) co_return;
    auto& bannerGO = popups_->add<BannerPopup>("bannerGO", fill());
    bannerGO.setPicture(picture);
    popups_->showInTurn(bannerGO);
}

void HallNews::showWinners() {
    const JsonRespon::Monthly& monthly = loginState().account().monthly;
    Popup& banner = addPopup(*popups_, "bannerPemenang", "Selamat!", {720, 580});
    addConfetti(banner);
    // The confetti was added after the panel and would otherwise lie over its text.
    banner.panel().node().bringToFront();
    addLabel(banner.panel(), band(Anchor::Top, -56, 90, 40),
             fmt::format("Kepada 5 Pemenang Bulan {} 2021 \n WK Play Lumora Castle", monthly.message), inkText(30));
    Grid& rows = addGrid(banner.panel(), at(Anchor::Bottom, {0, 40}, {}), 1, {580, 68}, {0, 10});
    const std::vector<std::string> names = readable(monthly.castle_leaderboard);
    // The medals set the number of rows: three names leave two rows with "-", and a sixth name is
    // not shown.
    for (std::size_t place = 0; place < winnerMedals.size(); ++place) {
        Plate& row = addPlate(rows, centered({}, rows.cell), wellPlate());
        addPicture(row, at(Anchor::Left, {14, 0}, {64, 64}), winnerMedals[place]);
        addLabel(row, fill({90, 6}), place < names.size() ? names[place] : "-", inkText(32).onOneLine());
    }
    banner.addCloseButton();
    popups_->showInTurn(banner);
}

void HallNews::checkMarkerLumoraList() { run(upload(backend::castleMarkers(ownedMarkerIds(*store().PSD)))); }

void HallNews::checkPackaginglist() { run(upload(backend::castlePackaging(ownedPackagingIds(*store().PSD)))); }

}  // namespace rz::castle
