/*
 * Builds and opens a popup with the month's winners when the account data asks for it, and hands
 * it back so that the caller can tell whether it showed. A flag in oncePerRun limits it to one
 * showing, and an empty list of winners gives an encouraging text instead of rows.
 */
#include "racing_ui/hub/WinnersBanner.h"

#include "engine/ui/Interface.h"
#include "racing_ui/hub/OncePerRun.h"
#include "shell/account/LoginState.h"
#include "widgets/Basics.h"
#include "widgets/Celebration.h"
#include "widgets/Popup.h"
#include "widgets/Sway.h"

namespace rz::racing {

// The banner's heading also says 5 in its text, so both must change together.
constexpr std::size_t winnersNamed = 5;

Ref<Widget> announceWinners(Widget& parent) {
    const JsonRespon::Monthly& monthly = loginState().account().monthly;
    // The order matters: the flag is claimed only once is_show is "true", so a call that is not
    // wanted does not use up the showing. std::exchange returns the old value, false the first
    // time and true from then on.
    if (monthly.is_show != "true" || std::exchange(oncePerRun.bannerPemenangMuncul, true)) return {};

    Popup& banner = addPopup(parent, "bannerPemenang", "Selamat!", {900, 580});
    Plate& panel = banner.panel();
    addLabel(
        panel, band(Anchor::Top, -56, 90, 40),
        fmt::format("Kepada 5 Pemenang Bulan {} 2021 \n Kompetisi WK Play Turbo Trail with Vrumbo", monthly.message),
        inkText(30));
    addRays(panel, centered({-250, -66}, {380, 380}));
    sway(addPicture(panel, centered({-250, -66}, {270, 324}), "racing/vrumbo/cheer"), {.bob = 5, .period = 1});

    std::vector<std::string> winners = readable(monthly.vrumbo_leaderboard);
    // Without the minimum, resize() would pad a short list with empty names: 3 stay 3, and 8
    // become 5.
    winners.resize(std::min(winners.size(), winnersNamed));

    Grid& list = addGrid(panel, centered({170, -66}, {}), 1, {460, 64}, {0, 10});
    for (std::size_t place = 0; place < winners.size(); ++place) {
        Plate& row = addPlate(list, {}, wellPlate());
        addPicture(row, at(Anchor::Left, {14, 0}, {48, 48}), place == 0 ? "prop/trophy" : "prop/sports-medal");
        addLabel(row, fill({46, 4}, {30, 0}), winners[place], inkText(32).aligned(Anchor::Left).onOneLine());
    }
    if (winners.empty())
        addLabel(panel, centered({170, -66}, {440, 200}), "Podiumnya masih kosong. Bulan ini giliranmu!", inkText(36));
    addConfetti(banner);
    Button& close = banner.addCloseButton();
    banner.show();
    ui().focus.select(&close);
    return banner;
}

}  // namespace rz::racing
