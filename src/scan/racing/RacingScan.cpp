/*
 * Builds an image target for each racing marker, with a car or an emblem standing on it, and gives
 * the reward when one is recognised. A marker's number is its place in urutanMarker: cars come
 * first, then power-ups, then specials, and that number decides the group a target joins and the
 * grant it gets. Each grant checks what the player has, adds what is missing and returns the
 * pop-up to fill in and show. The constructor makes the targets with empty car anchors, and the
 * models are loaded into them after start.
 */
#include "scan/racing/RacingScan.h"

#include "engine/audio/Audio.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "racing/flow/SceneNames.h"
#include "racing/store/Markers.h"
#include "racing/store/SavedScripts.h"
#include "racing_ui/hub/Cards.h"
#include "scan/ScanEffect.h"
#include "scan/racing/MarkerType.h"
#include "shell/content/Assetbundle.h"
#include "shell/scenes/ChangeScene.h"
#include "widgets/Basics.h"
#include "widgets/Sway.h"

namespace rz::scan {
namespace {

using namespace racing;
using News = RewardCard::News;

constexpr float carScale = 1.75f, emblemWidth = 0.72f;

/// Turns a car on its card, from three quarters in front.
class Turntable : public Component {
    static constexpr float firstYaw = 190, degreesASecond = 32;

    // Each time the node is enabled the car begins again from the same angle, however far it had
    // turned before.
    void onEnable() override { yaw_ = firstYaw; }
    void update() override {
        // Scaled by the frame's time, so a full turn takes 360 / 32 = 11.25 seconds at any frame
        // rate.
        yaw_ += degreesASecond * deltaTime();
        // Built anew from the upright pose in each frame, so rounding errors do not pile up in the
        // rotation.
        node().localRotation = ImageTarget::upright() * turnAbout(axis::up, yaw_);
    }

    float yaw_ = 0;
};

// Makes only the turning, scaled node; the model is hung under it later and so takes on both.
Node& addCarAnchor(Node& stand, const std::string& car) {
    Node& anchor = stand.make<Turntable>(car).node();
    anchor.localScale = Vec3(carScale);
    return anchor;
}

void addEmblem(Node& stand, int marker) {
    Node& anchor = stand.addChild("Anchor", {0, 0, 0.48f});
    anchor.localRotation = ImageTarget::upright();
    sway(anchor.make<Sprite>("Emblem", cardOfMarker(marker).picture, emblemWidth), {.bob = 0.04f, .rock = 6});
}

// Cars and specials share two pop-ups that are created without a message, so each grant must set
// one. Returning the pop-up lets it do so in its return statement.
RewardCard& saying(RewardCard& popup, std::string message) {
    popup.message->setText(std::move(message));
    return popup;
}

}  // namespace

RacingScan::RacingScan(ScanPage& page)
    : page_(page),
      effect_(addScanEffect(node())),
      popupBerhasil_(page.addRewardCard("popupBerhasil", News::Good, "")),
      popupSudah_(page.addRewardCard("popupSudah", News::Old, "")),
      popupPowerUpBerhasil_(page.addRewardCard("popupPowerUpBerhasil", News::Good, "Berhasil mengaktifkan power up")),
      popupPowerUpSudah_(page.addRewardCard("popupPowerUpSudah", News::Old, "Kamu sudah memiliki power up ini")) {
    addTargets();
    sway(addPicture(*page.guide, fill(), "racing/scan/guide"), {.bob = 3, .period = 0.9f});
}

void RacingScan::addTargets() {
    Node& stage = page_->viewfinder->stage();
    Node &cars = stage.addChild("Cars"), &powerUps = stage.addChild("PowerUps"), &specials = stage.addChild("Specials");
    // The scan type holds for one visit, or it would narrow a later scan from the collection, which sets none.
    const std::string scanType = std::exchange(ChangeScene::ScanType, "All");
    // Each scan scene switches off the other kind: one for cars hides the power-ups, and one for
    // power-ups hides the cars. "All" leaves both on, and the specials stay on in every case.
    cars.setActive(scanType != racing::powerUpScanScene);
    powerUps.setActive(scanType != racing::carScanScene);
    if (!powerUps.activeSelf()) page_->request = "Tunjukkan kartu mobilmu!";
    if (!cars.activeSelf()) page_->request = "Tunjukkan kartu power-up-mu!";

    for (int marker = 0; marker < std::ssize(urutanMarker()); ++marker) {
        const std::string& name = urutanMarker()[marker];
        // Both limits belong to the group that they open: the marker numbered firstPowerUpMarker
        // is already a power-up.
        Node& group = marker < firstPowerUpMarker ? cars : marker < firstSpecialMarker ? powerUps : specials;
        auto& target = group.make<ImageTarget>(name, fmt::format("racing/cards/{}", marker), "racing/scan/ring");
        // Specials are tagged CarType as well, since only the power-up group is told apart. The
        // grant just logs this tag and chooses by the marker's number.
        target.node().add<MarkerType>(&group == &powerUps ? markerType::PowerUpType : markerType::CarType);
        Node& stand = target.stand();
        if (&group == &cars)
            posGO_.emplace_back(addCarAnchor(stand, name));
        else
            addEmblem(stand, marker);
    }
}

void RacingScan::start() {
    run(placeDisplayCars());
    showTally();
}

Routine RacingScan::placeDisplayCars() {
    // The cars are loaded one after another, and an anchor stays empty until its turn comes. The
    // loop stays open across the waits, so posGO_ must not change after the constructor has filled
    // it.
    for (const Ref<Node>& anchor : posGO_) {
        const Ref<Node> car = co_await _Assetbundle::Instance->Instantiate(anchor->name, GameType::Vrumbo);
        car->setParent(*anchor, Node::Keep::LocalPlace);
    }
}

void RacingScan::grant(ImageTarget& target) {
    const std::string& name = target.node().name;
    // Relies on the node's name being one from urutanMarker, as addTargets names them; value()
    // throws if there is no number.
    const int marker = markerNumber(name).value();
    const bool isSpecial = marker >= firstSpecialMarker, isCar = marker < firstPowerUpMarker;
    log::info("{}", target.node().get<MarkerType>().tipeMarker == markerType::CarType ? "CarType" : "PowerUpType");
    playSound("sound/scan-found");
    showScanEffect(*effect_, target.stand());

    // Power-ups are stored by their place within their own group, so the marker numbered
    // firstPowerUpMarker + 2 is granted as 2.
    RewardCard& popup = isSpecial ? grantSpecial(name)
                        : isCar   ? grantCar(name)
                                  : grantPowerUp(marker - firstPowerUpMarker);
    const auto parts = split(name, '_');
    // Shows the name up to the first underscore, or the first two parts for a special: "A_B_C"
    // gives "A" for a car and "A B" for a special. A special's name therefore needs at least one
    // underscore.
    popup.name->setText(isSpecial ? parts[0] + " " + parts[1] : parts[0]);
    popup.picture->picture = target.targetName;
    popup.show();
    // Counted again after the grant, so that the new item is included.
    showTally();
}

RewardCard& RacingScan::grantCar(const std::string& name) {
    // Looked up before the car is added; afterwards every car would seem to be owned already.
    if (std::ranges::count(SavedScripts::carList, name) > 0)
        return saying(*popupSudah_, "Kamu sudah memiliki mobil ini");
    store().AddCar(name);
    return saying(*popupBerhasil_, "Berhasil mengaktifkan mobil");
}

RewardCard& RacingScan::grantPowerUp(int number) {
    if (std::ranges::count(SavedScripts::powerupList, number) > 0) return *popupPowerUpSudah_;
    store().AddPowerUp(number);
    return *popupPowerUpBerhasil_;
}

RewardCard& RacingScan::grantSpecial(const std::string& name) {
    // Compares only the SpecialName of each saved entry, whatever else the entry holds.
    if (std::ranges::count(SavedScripts::statSpesials, name, &StatusSpesial::SpecialName) > 0)
        return saying(*popupSudah_, "Kartu yang sama hanya bisa diaktifkan sekali dalam sehari");
    store().AddSpecial(name);
    return saying(*popupBerhasil_, "Berhasil mengaktifkan kartu spesial");
}

// Hides all four pop-ups, since nothing records which one the last grant showed.
void RacingScan::putAway() {
    effect_->setActive(false);
    for (const auto& popup : {popupBerhasil_, popupSudah_, popupPowerUpBerhasil_, popupPowerUpSudah_}) popup->hide();
}

void RacingScan::showTally() {
    // Runs over every marker, including the groups that the scan type has switched off, so the
    // total is the same in each scan scene.
    int owned = 0;
    for (int marker = 0; marker < std::ssize(urutanMarker()); ++marker) owned += cardOfMarker(marker).owned;
    page_->tally->setText("{} / {}", owned, urutanMarker().size());
}

}  // namespace rz::scan
