#pragma once

#include "castle/flow/SceneTransitionAnimate.h"
#include "castle/online/LumoraBannerManager.h"
#include "minigames/frame/ChosenPet.h"
#include "minigames/frame/Fairy.h"
#include "minigames/frame/PauseMenu.h"
#include "minigames/frame/ResultCard.h"
#include "minigames/frame/ScoreNotice.h"

namespace rz::minigames {

/// The frame around the bath, the study and the runner: tutorial, countdown, fairy count, pause, result, record, score
/// post and exits. A game derives its controller from it, puts its own widgets on `hud()` and plays in between
/// `beginPlay` and `recordResult`.
class PetGame : public Component {
public:
    void closeTutorial();
    void BacktoMainHall();
    void ResetGame();
    void OpenSelfiePopUp();
    void toChampionSelfie();

    /// Under every pop-up.
    Widget& hud() const { return *hud_; }

protected:
    PetGame(MinigameArea area, std::string_view tutorialTable);

    void start() override;
    /// The countdown's first step, which it waits for.
    virtual Routine getReady() { co_return; }
    virtual void beginPlay() = 0;

    /// "3", "2", "1" and "GO!", a second each, and then `beginPlay`.
    Routine countDown();
    void playButtonSound() const;

    /// Puts something of the castle's content under `place`. Empty when it cannot be had; the game then goes on.
    static Task<Ref<Node>> loadContent(std::string key, Ref<Node> place);
    /// The chosen pet's entry, or null in a scene without a save store.
    const DetailPetInfo* petRecord() const;

    void addFairyButton(Layout place, std::function<void()> onClick);
    /// Takes one help off the count, the button and the record, and has the fairy fly by.
    void spendFairyHelp();

    /// Fills the result card, and writes the game into the record.
    void recordResult(float score, std::string shownScore);
    /// Opens the card, perhaps asks for a rating, and posts the score that was recorded.
    void showResult();

    int intselectedPet = 0;
    int FairyQuota = 2;  ///< helps left in this game

    Ref<Widget> popups;
    Ref<PauseMenu> pauseMenu;
    Ref<ResultCard> result;
    Ref<FairyVisit> fairyVisit;
    Ref<Button> tutorialBack;

private:
    void addResultCard();
    void addSelfieOffer();
    Routine leaveTutorial();
    void leaveFor(std::string sceneName);

    const PetGameRules& rules_;
    Ref<Widget> hud_;
    Ref<TutorialBook> tutorial_;
    Ref<Label> countdown_;
    Ref<FairyButton> fairyButton_;
    Ref<Popup> selfieOffer_;
    Ref<castle::LumoraBannerManager> rating_;
    Ref<ScoreNotice> scoreNotice_;
    Ref<castle::SceneTransitionAnimate> curtains_;
    bool countdownStarted_ = false;
    int recordedScore_ = 0;
};

}  // namespace rz::minigames
