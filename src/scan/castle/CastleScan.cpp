/*
 * Gives the castle's response to a sighted card. The constructor makes a target for each scan
 * record, under the same name that grant() later looks up. A grant puts a figure on the card,
 * passes the record to PSCM_ by its kind, and refreshes the tally; PSCM_ answers through its
 * PopUpInfo signal, which opens the reward card. Models load in the background, so scanning need
 * not wait for them.
 */
#include "scan/castle/CastleScan.h"

#include "castle/collection/CardCounts.h"
#include "castle/collection/CardFigures.h"
#include "castle/store/PrincessSaveManager.h"
#include "engine/audio/Audio.h"
#include "engine/core/Random.h"
#include "scan/ScanEffect.h"
#include "shell/content/Assetbundle.h"

namespace rz::scan {
namespace {

using namespace castle;

constexpr float popUpDelay = 1, popUpSeconds = 2;
/// People are half as tall again as pets, and both must fit over a card that fills the view.
constexpr float petScale = 0.66f, personScale = 0.48f;

}  // namespace

CastleScan::CastleScan(ScanPage& page)
    : page_(page),
      PSCM_(node().add<PrincessScanManager>()),
      ScanEffect_(addScanEffect(node())),
      PopUpUnlockedPet_(page.addRewardCard("PopUpUnlockedPet", RewardCard::News::Good, "berhasil kamu dapatkan!")) {
    for (const ScanVariabelScript& record : castleCards().scanRecords()) {
        // The asset name is both the key and the target's name, which is why the lookup in grant()
        // finds its record.
        records_[record.asset()] = record;
        page.viewfinder->stage().make<ImageTarget>(record.asset(), record.asset(), "castle/scan/ring");
    }
    PSCM_.PopUpInfo.connect(*this, [this](bool isNew, const ScanVariabelScript& svs) { run(iePopUpInfo(isNew, svs)); });
    addGuide();
}

void CastleScan::addGuide() {
    auto& view = page_->guide->add<CameraView>("Fairy", fill());
    view.aim({0, 1.1f, -4}, {0, 0.92f, 0});
    view.stage().make<Figure>("Fairy", Character::fairy()).animator().play("wave");
}

void CastleScan::start() {
    // Only begins the loading: the tally is filled in while the models may still be on their way.
    run(loadModels());
    showTally();
}

Routine CastleScan::loadModels() {
    const Ref<Node> models = co_await _Assetbundle::Instance->Instantiate("List3DforScan", GameType::LumoraCastle);
    list3D_ = models->get<CardFigures>().byCharacter;
}

void CastleScan::grant(ImageTarget& target) {
    log::info("Detect Marker");
    const ScanVariabelScript& svs = records_.at(target.targetName);
    playSound("sound/scan-found");

    // A Knight packaging doesn't use its PetID but draws a character at random. Other records show
    // the one they name.
    const bool surprise = svs.isPackaging && svs.MarkerType == enumMarkerType::Knight;
    const int character = surprise ? rng().between(CastleCardTable::knight, CastleCardTable::sorcerer) : svs.PetID;
    // The drawn character goes to both the figure and the grant, so what the player sees is what
    // is recorded.
    summon(character, target);
    if (svs.isPackaging)
        grantPackaging(svs, character);
    else
        grantCard(svs);
    // Comes after the grant, so that a card just won is counted.
    showTally();
}

void CastleScan::summon(int character, ImageTarget& target) {
    showScanEffect(*ScanEffect_, target.stand());
    // Until the models are loaded the list is empty and even character 0 stops here. The light
    // still shows and the grant goes ahead, just without a figure.
    if (character >= std::ssize(list3D_)) return;

    SummonedPet_ = list3D_[character];
    Node& model = SummonedPet_->node();
    // The models are shared by all targets, so the figure is moved to this card and its turn and
    // scale are set again.
    model.setParent(target.stand(), Node::Keep::LocalPlace);
    model.localRotation = ImageTarget::upright();
    // Characters below petCount are pets. A person, 1.5 times as tall, comes to 1.5 * 0.48 = 0.72
    // of a pet's full height, close to a pet's own 0.66.
    model.localScale = Vec3(character < LumoraCastlePlayerData::petCount ? petScale : personScale);
    SummonedPet_->show();
    SummonedPet_->animator().play("signature");
}

void CastleScan::grantPackaging(const ScanVariabelScript& svs, int character) {
    log::info("yang di scan Packaging");
    if (svs.MarkerType == enumMarkerType::Knight) PSCM_.RandomVilainKnight(svs, character);
    if (svs.MarkerType == enumMarkerType::Pet) PSCM_.addPackagingStatsTemp(svs);
}

void CastleScan::grantCard(const ScanVariabelScript& svs) {
    // Counts the card itself, whatever its type. A Sorcerer card gets nothing beyond this.
    PSCM_.addMarker(svs.MarkerID);
    switch (svs.MarkerType) {
        case enumMarkerType::Pet:
            log::info("pet");
            PSCM_.addPetStatsTemp(svs);
            return PSCM_.AddPetMarker(svs);
        case enumMarkerType::Knight: return PSCM_.addKnightStats(svs);
        case enumMarkerType::Fairy: return PSCM_.addFairyStats(svs);
        case enumMarkerType::Villain: return PSCM_.addVillainStats(svs);
        case enumMarkerType::Sorcerer: return;
    }
}

void CastleScan::putAway() {
    ScanEffect_->setActive(false);
    // Empty until a first figure has been summoned, as when a card is scanned before the models
    // are there.
    if (SummonedPet_) SummonedPet_->hide();
}

// Takes the record by value, because the routine sleeps and runs on after the signal's reference
// may be gone. A card still up is hidden first; a new one appears after 1 second and stays for 2.
// When nothing is new, the card stays hidden.
Routine CastleScan::iePopUpInfo(bool isNew, ScanVariabelScript svs) {
    PopUpUnlockedPet_->hide();
    co_await seconds(popUpDelay);
    if (isNew) {
        PopUpUnlockedPet_->name->setText(svs.PetName);
        // The card is used again for each reward, so the kind is emptied for anything but a pet,
        // or the last pet's would remain.
        PopUpUnlockedPet_->kind->setText(svs.MarkerType == enumMarkerType::Pet ? petKind(svs.PetID) : "");
        PopUpUnlockedPet_->picture->picture = svs.PetAvatar;
        PopUpUnlockedPet_->show();
    }
    co_await seconds(popUpSeconds);
    PopUpUnlockedPet_->hide();
}

void CastleScan::showTally() {
    page_->tally->setText("{} / {}", cardsOwned(*store().PSD), LumoraCastlePlayerData::markerCount);
}

}  // namespace rz::scan
