#pragma once

#include "racing_ui/wash/WashResult.h"
#include "racing_ui/wash/WashTool.h"
#include "racing_ui/wash/Washroom.h"

namespace rz::racing {

/// The wash after a race: two turns against the clock, each with another tool, for stars, points and experience.
class WIpeFace : public Washroom {
public:
    static inline Ref<WIpeFace> instance;

    WIpeFace();

    int stageLevel = -1;    ///< the turn's `Target`, and its tool
    float totalWashed = 0;  ///< 0 to 1
    bool isStart = false;   ///< the turn can be played
    int gamefinish = 0;     ///< turns completed

    void StartWash();
    void Spray();
    void PopupChampionSelfie() const { popupChampionSelfie->show(); }

private:
    void awake() override { instance = this; }
    void update() override;
    void addTools();
    void addGuides();
    void addSelfieOffer();

    Routine turnTimer();
    Routine beginTurn();
    void watchMouth();
    void beginScrubbing();
    void stroke();
    void completeTurn();
    Routine finish();
    void conclude();
    void showTimer(int secondsLeft);

    std::vector<WashTool> tools_;
    std::vector<Ref<ToolStand>> peralatanMandi;
    std::vector<Ref<ProductCard>> infoProduk;
    Ref<PictureBox> toolInHand_;
    /// A hand that shows the motion over each `Target` but the last.
    std::array<Ref<Widget>, 3> tangan;
    Ref<Widget> guidebukamulut, finishAfterRace;
    Ref<Label> timerUI, finishWord_;
    Ref<WashResult> finishUIAfterRace;
    Ref<Popup> popupChampionSelfie;
    bool isWash = false, isSpray = false, timeOut = false;
};

void buildWashScene(Node& scene);

}  // namespace rz::racing
