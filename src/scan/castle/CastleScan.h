#pragma once

#include <map>

#include "castle/cast/Cast.h"
#include "scan/ImageTrackerSample.h"
#include "scan/ScanPage.h"
#include "scan/castle/PrincessScanManager.h"

namespace rz::scan {

/// The castle's side of a scan: its targets, the character who steps out of the card, and the news of the reward.
class CastleScan : public ScanHost {
public:
    explicit CastleScan(ScanPage& page);

    void grant(ImageTarget& target) override;
    void putAway() override;

private:
    void start() override;

    void addGuide();
    Routine loadModels();
    void summon(int character, ImageTarget& target);
    void grantPackaging(const ScanVariabelScript& svs, int character);
    void grantCard(const ScanVariabelScript& svs);
    Routine iePopUpInfo(bool isNew, ScanVariabelScript svs);
    void showTally();

    Ref<ScanPage> page_;
    PrincessScanManager& PSCM_;
    std::map<std::string, ScanVariabelScript> records_;  ///< by target name
    std::vector<Ref<castle::Figure>> list3D_;            ///< by character
    Ref<castle::Figure> SummonedPet_;
    Ref<Node> ScanEffect_;
    Ref<RewardCard> PopUpUnlockedPet_;
};

}  // namespace rz::scan
