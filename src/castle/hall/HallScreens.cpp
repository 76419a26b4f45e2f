#include "castle/codes/kodeUnikManager.h"
#include "castle/collection/CollectionManager.h"
#include "castle/hall/HallMenu.h"
#include "castle/screens/DailyRewardManager.h"
#include "castle/screens/LeaderboardManager.h"
#include "castle/screens/PrincessBadgeManager.h"
#include "castle/screens/PrincessChoseStoryManager.h"

namespace rz::castle {

// In the order of their buttons. A screen is a panel, a scene or a pop-up:
//
//     menu.addPanel<PrincessBadgeManager>(HallPanel::Badges, {"Lencana", "prop/sports-medal"});
//     menu.addScene(scene::scan, {"Scan", "prop/camera"});
//     menu.popups.showInTurn(menu.popups.add<Notice>("Greeting", fill(), ...));
void addHallScreens(HallMenu& menu) {
    // Cards and codes.
    menu.addScene(scene::scan, {"Scan", "prop/camera"});
    menu.addPanel<CollectionManager>(HallPanel::Collection, {"Koleksi", "prop/open-book"});
    menu.addPanel<kodeUnikManager>(HallPanel::ReceiptCodes, {"Kode", "prop/receipt"}, menu.scene);

    // Badges, leaderboard, stories and the daily reward.
    Button& badges = menu.addButton({"Lencana", "prop/sports-medal"}, [] { HallMenu::open(HallPanel::Badges); });
    badges.add<BadgesWaiting>("BadgesWaiting", at(Anchor::TopRight, {10, 10}, {48, 48}));
    menu.addPanelWithoutButton<PrincessBadgeManager>(HallPanel::Badges, "LencanaPanel");
    menu.addPanel<LeaderboardManager>(HallPanel::Leaderboard, {"Peringkat", "prop/trophy"});
    menu.addPanel<PrincessChoseStoryManager>(HallPanel::Stories, {"Cerita", "prop/books"});
    menu.scene.make<StoryBadgeKeeper>("StoryBadge");
    menu.scene.make<DailyRewardManager>("DailyRewardManager", menu.popups);
}

}  // namespace rz::castle
