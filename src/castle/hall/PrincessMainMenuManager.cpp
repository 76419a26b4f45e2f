#include "castle/hall/PrincessMainMenuManager.h"

#include "castle/CastleContent.h"
#include "castle/CastleVisit.h"
#include "castle/flow/PrincessSceneManager.h"
#include "castle/hall/ActivePetManager.h"
#include "castle/hall/Effects.h"
#include "castle/hall/HallArea.h"
#include "castle/hall/HallHud.h"
#include "castle/hall/InteractScript.h"
#include "castle/hall/PopupQueue.h"
#include "castle/hall/Stroll.h"
#include "castle/hall/SwipeControl.h"
#include "castle/online/TotalScorePlayerOnline.h"
#include "castle/pets/PetBehaviourScript.h"
#include "castle/pets/PetDeathManager.h"
#include "castle/raid/KnightAI.h"
#include "castle/raid/RaidAlarm.h"
#include "castle/raid/SorcererAI.h"
#include "castle/store/PrincessSaveManager.h"
#include "engine/audio/Audio.h"
#include "engine/audio/SoundSource.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "shell/account/LoginState.h"

namespace rz::castle {
namespace {

constexpr const char* SorcererTheme = "castle/music/raid";
/// Within the middle of the area in view, so that the pets are there to greet the child: together with the step to
/// either side, a new pet stands a few seconds' walk from either edge of the narrowest view, not at the edge where one
/// stroll takes it out of sight.
constexpr std::array PetSpawnPoints{-3.f, -1.f, 1.f, 3.f};

constexpr float elbowRoom = 2.2f;
/// The princess and the knight are broader than a pet.
constexpr float courtRoom = 3;

/// A step in front of `spot`, and up to `reach` whole units to either side.
Vec3 near(Vec3 spot, int reach) { return spot + Vec3(rng().between(-reach, reach), 0, -2); }

}  // namespace

PrincessMainMenuManager::PrincessMainMenuManager(Parts parts)
    : parts_(std::move(parts)), MainTheme(isNight() ? "castle/music/hall-night" : "castle/music/hall-day") {
    instance = this;
}

void PrincessMainMenuManager::start() {
    // Once more, now that the store has stamped the phase and seen to the gift pet.
    store().initializeStoryUnlocked();
    parts_.bgmMain->play(MainTheme);
    placeBounds();
    parts_.SC->jumpTo(visit().LastViewed);
    followView();

    createSorcerer();
    createPets();
    princess_ = create("Princess", courtPlace());
    createKnight();
    // A receipt code can bring a pet or the knight while the hall stands.
    PrincessSceneManager::instance->panelShown.connect(*this, [this](int) {
        createPets();
        createKnight();
    });
    startRaidTimer();

    if (store().PSD->GameVersion > 0)
        for (const Ref<HallArea>& area : parts_.AreaHall)
            for (const Ref<Node>& door : area->touchAbleArea) door->setActive(true);
    if (!loginState().hasAccessToken()) printScorePlayer();
}

void PrincessMainMenuManager::update() {
    covered_ = OpenUI || PrincessSceneManager::instance->openPanel || PopupQueue::instance->busy();
    followView();
    if (input().key(Key::S).pressed) TriggerSorcerer(true);
}

Node& PrincessMainMenuManager::create(const std::string& key, Vec3 position) {
    return createContent(key, *parts_.MainPlace, position);
}

void PrincessMainMenuManager::createSorcerer() {
    Node& lair = parts_.MainPlace->addChild("Raider");
    lair.setActive(false);
    Sorcerer = lair.add<SorcererAI>();
    node().get<InteractScript>().onSorcererTakingDamage.connect(
        *this, [this](float damage) { Sorcerer->SorcererTakingDamage(damage); });
    EffekSorcererMasuk = hall::addEffect(*parts_.MainPlace, "EffekSorcererMasuk", {}, hall::darkSmoke());
}

Vec3 PrincessMainMenuManager::freeSpawnPlace() const {
    std::array<Vec3, 12> draws;
    for (Vec3& place : draws)
        place = near({ViewedArea->node().position().x + rng().pick(PetSpawnPoints), hall::petFloor, 0}, 2);
    return std::ranges::max(draws, {}, [this](Vec3 place) {
        float room = elbowRoom;
        for (const auto& pet : ListAvaiablePet) room = std::min(room, std::abs(pet->node().position().x - place.x));
        return room;
    });
}

void PrincessMainMenuManager::createPets() {
    for (int id = 0; id < LumoraCastlePlayerData::petCount; ++id) {
        const std::string name = fmt::format("Pet {}", id);
        const auto isThisPet = [&](const auto& pet) { return pet && pet->node().name == name; };
        if (!store().PSD->ListDetailPet[id].PetExist || std::ranges::any_of(ListAvaiablePet, isThisPet)) continue;
        // One that died in this visit and has been brought back makes way for the new one, and so does the notice of
        // its death, if it is still to come.
        if (Node* dead = parts_.MainPlace->find(name)) {
            world().find<PetDeathManager>()->forget(id);
            dead->destroy();
        }
        auto& pet = create("PetMaster", freeSpawnPlace()).get<PetBehaviourScript>();
        pet.node().name = name;
        // Listed first, since one that has been alone for too long dies as it is loaded.
        ListAvaiablePet.emplace_back(pet);
        pet.loadStats(id);
    }
}

void PrincessMainMenuManager::createKnight() {
    if (!store().PSD->DK.KnightExist || (knight_ && !knight_->get<KnightAI>().fallen())) return;
    // He fell in this visit, and has been brought back.
    if (knight_) knight_->destroy();
    knight_ = create("Knight", courtPlace());
}

Vec3 PrincessMainMenuManager::courtPlace() const {
    Vec3 place = near(ViewedArea->randomSpot(), 2);
    for (int draw = 0; princess_ && std::abs(place.x - princess_->position().x) < courtRoom && draw < 12; ++draw)
        place = near(ViewedArea->randomSpot(), 2);
    return place;
}

void PrincessMainMenuManager::placeBounds() {
    const float aspect = screen().size().x / screen().size().y;
    const float reach = aspect >= 2.2f ? 11.5f : aspect >= 2 ? 10.5f : 9.5f;
    const float lastStop = (hall::areaCount - 1) * hall::areaWidth;
    for (const auto& [name, x] : {std::pair{"BatasKiri", -reach}, {"BatasKanan", lastStop + reach}}) {
        Node& bound = parts_.MainPlace->addChild(name, {x, 0, 0});
        bound.tag = hall::tag::bound;
        bound.add<Collider2D>(Box2D{{0.5f, 12}}, Collider2DOptions{.trigger = true});
    }
}

void PrincessMainMenuManager::followView() {
    const int index = int(std::lround(parts_.SC->node().localPosition.x / hall::areaWidth));
    if (ViewedArea == parts_.AreaHall.at(index)) return;
    ViewedArea = parts_.AreaHall[index];
    visit().LastViewed = index;
    parts_.hud->showArea(index, ViewedArea->title);
}

void PrincessMainMenuManager::startRaidTimer() {
    raidTimer_.stop();
    raidTimer_ = run(ieSpawnSorcerer());
}

Routine PrincessMainMenuManager::ieSpawnSorcerer() {
    co_await seconds(float(180 + 50 * rng().between(0, 4)));
    while (covered_) co_await nextFrame();
    TriggerSorcerer(true);
}

void PrincessMainMenuManager::startRaid() {
    std::vector<Ref<HallArea>> candidates;
    std::ranges::copy_if(parts_.AreaHall, std::back_inserter(candidates), &HallArea::holdsALivingPet);
    if (candidates.empty()) return startRaidTimer();
    raidTimer_.stop();

    const HallArea& area = *rng().pick(candidates);
    Sorcerer->node().setPosition(near(area.randomSpot(), 3));
    puffAtSorcerer();
    playSound("sound/sorcerer-appear");
    parts_.bgmMain->play(SorcererTheme);
    SorcererAvaiable = true;
    SorcererAwakened = false;
    Sorcerer->show();
    parts_.alarm->raise(Sorcerer->node(), area.title);
    parts_.hud->offerWeakening(store().PSD->DS.WeakenedSorcererQuota);
    CekEnemy(*Sorcerer);
}

void PrincessMainMenuManager::endRaid() {
    EnemyDefeated();
    parts_.alarm->hide();
    puffAtSorcerer();
    playSound("sound/poof");
    Sorcerer->hide();
    parts_.hud->offerWeakening(0);
    SorcererAvaiable = false;
    parts_.hud->APM->ActivateListAvatar();
    parts_.bgmMain->play(MainTheme);
    startRaidTimer();
}

void PrincessMainMenuManager::puffAtSorcerer() {
    EffekSorcererMasuk->node().setPosition(Sorcerer->node().position() + Vec3(0, 1.6f, hall::inFront));
    hall::replay(*EffekSorcererMasuk);
}

void PrincessMainMenuManager::SorcererWeak() {
    if (!Sorcerer->sorcererAlive) return;
    --store().PSD->DS.WeakenedSorcererQuota;
    SorcererAwakened = true;
    parts_.hud->offerWeakening(0);
    Sorcerer->lookWeakened();
}

void PrincessMainMenuManager::printScorePlayer() {
    LumoraCastlePlayerData& record = *store().PSD;
    const int before = std::exchange(record.TotalScorePlayer, std::exchange(record.BonusPoint, 0));
    for (const MiniGameDetail& game : record.listMGD) record.TotalScorePlayer += game.MiniGameScore;

    TotalScorePlayerOnline& score = *TotalScorePlayerOnline::instance;
    score.AddScoreText->hide();
    if (record.TotalScorePlayer > before) score.flashAddition(std::to_string(record.TotalScorePlayer - before));
    score.scoreText->setText("Score : {}", record.TotalScorePlayer);
    store().PrincessSaveData();
}

}  // namespace rz::castle
