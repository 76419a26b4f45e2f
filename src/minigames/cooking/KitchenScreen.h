#pragma once

#include "castle/online/LumoraBannerManager.h"
#include "minigames/cooking/RecipePage.h"
#include "minigames/cooking/StepCard.h"
#include "minigames/cooking/TimerProgress.h"
#include "minigames/frame/Fairy.h"
#include "minigames/frame/Panels.h"
#include "minigames/frame/ResultCard.h"

namespace rz::cooking {

class CookManager;

/// The kitchen and everything that lies over the work, with its buttons bound to the manager.
class KitchenScreen : public Widget {
public:
    explicit KitchenScreen(CookManager& manager);

    /// Holds the recipe page or the station of the moment.
    Ref<Widget> worktop;
    Ref<Label> header;
    Ref<TimerProgress> Timer;
    Ref<minigames::FairyButton> fairyButton;
    Ref<minigames::FairyVisit> fairyVisit;
    /// Keeps touches and keys from the game while one step gives way to the next.
    Ref<Widget> shield;
    Ref<DishCard> FoodDeskripsi, PanelBahanKurang;
    Ref<StepCard> PanelTutorial;
    Ref<minigames::BreakPanel> PanelPause;
    Ref<Button> howToPlay, toFarm;
    Ref<minigames::ResultCard> PanelDoneCooking;
    Ref<Widget> ResultInfoFairy;
    Ref<Notice> TimesUp;
    Ref<castle::LumoraBannerManager> rating;

    /// Praises the child for that long.
    Routine Greet(float duration);
    void SetResultContent(const ListMenu& recipe, Outcome outcome);

private:
    /// The step's ribbon gives way to the result's own title, which would stand right below it.
    void update() override { header->show(!PanelDoneCooking->shown()); }
    void addHud(CookManager& manager);
    void addPanels(CookManager& manager);
    void addResult(Widget& popups, CookManager& manager);

    Ref<Widget> greeting_;
    Ref<Label> praise_, TextNamaFood;
};

}  // namespace rz::cooking
