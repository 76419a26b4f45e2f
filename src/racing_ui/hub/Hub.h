#pragma once

#include "engine/ui/ParticleView.h"
#include "racing/flow/RacingSceneChanger.h"
#include "racing_ui/hub/Page.h"

namespace rz::racing {

class Showroom;

/// The racing world's home: the showroom at the back, and one page at a time in front of it.
class Hub : public Widget {
public:
    explicit Hub(RacingSceneChanger& changer);

    const Ref<Showroom> showroom;
    const Ref<RacingSceneChanger> changer;

    void MainMenu();
    // The way to a race.
    void SelectCar() { open(*selectCarUI); }
    void SelectPowerUp() { open(*powerUpUI); }
    void ChooseEra() { open(*ChooseEraUI); }
    void SelectTrack();
    // The side pages.
    void Collection() { open(*collectionUI); }
    void BadgeCollection() { open(*badgeCollectionUI); }
    void KodeUnikPage() { open(*kodeUnikUI); }
    void Leaderboard() { open(*leaderboardUI); }
    void Story() { open(*storyGaleryUI); }
    void Setting() { open(*settingUI); }
    void InStoreRace() { open(*inStoreRaceUI); }
    void CharCreation() { open(*characterCreationUI); }

private:
    void start() override;
    Routine welcome();
    /// Waits until a pop-up that came unasked has been answered; nothing, for none.
    Routine answered(Ref<Widget> popup);
    void update() override;
    void open(HubPage page);
    void open(Page& page);

    template <class T>
    T& addPage(std::string name) {
        return add<T>(std::move(name), fill(), *this);
    }

    Ref<Page> mainmenuUI, selectCarUI, powerUpUI, ChooseEraUI, selectTrackUI, collectionUI, badgeCollectionUI,
        kodeUnikUI, leaderboardUI, storyGaleryUI, settingUI, inStoreRaceUI, characterCreationUI;
    Ref<Page> current_;
    Ref<ParticleView> touchEffect;
};

void buildHubScene(Node& scene);

}  // namespace rz::racing
