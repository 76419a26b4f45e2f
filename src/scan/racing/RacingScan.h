#pragma once

#include "scan/ImageTrackerSample.h"
#include "scan/ScanPage.h"

namespace rz::scan {

/// The racing world's side of a scan: its targets, what stands on them, and the cars, power-ups and specials that
/// they give. A target's node is named as its marker is.
class RacingScan : public ScanHost {
public:
    explicit RacingScan(ScanPage& page);

    void grant(ImageTarget& target) override;
    void putAway() override;

private:
    void start() override;

    void addTargets();
    Routine placeDisplayCars();
    /// Each returns the pop-up that tells what came of it.
    RewardCard& grantCar(const std::string& name);
    RewardCard& grantPowerUp(int number);
    RewardCard& grantSpecial(const std::string& name);
    void showTally();

    Ref<ScanPage> page_;
    /// Each is named by the content key of the car that it shows.
    std::vector<Ref<Node>> posGO_;
    Ref<Node> effect_;
    Ref<RewardCard> popupBerhasil_, popupSudah_, popupPowerUpBerhasil_, popupPowerUpSudah_;
};

}  // namespace rz::scan
