#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Node.h"

namespace rz {
class SoundSource;
class Particles;
}  // namespace rz

namespace rz::castle {

class HallArea;
class HallHud;
class PetBehaviourScript;
class RaidAlarm;
class SorcererAI;
class SwipeControl;

/// The hall's controller: it brings in the pets, the princess and the knight, follows the view and stages the raids.
class PrincessMainMenuManager : public Component {
public:
    static inline Ref<PrincessMainMenuManager> instance;

    struct Parts {
        Ref<Node> MainPlace;  ///< parent of every pet and actor
        std::vector<Ref<HallArea>> AreaHall;
        Ref<SwipeControl> SC;
        Ref<HallHud> hud;
        Ref<RaidAlarm> alarm;
        Ref<SoundSource> bgmMain;
    };
    explicit PrincessMainMenuManager(Parts parts);

    /// The living pets.
    std::vector<Ref<PetBehaviourScript>> ListAvaiablePet;
    /// While it is set, the hall takes no taps and no swipes.
    bool OpenUI = false;
    bool SorcererAvaiable = false;  ///< a raid is on
    bool SorcererAwakened = false;  ///< its sorcerer has been weakened
    Signal<SorcererAI&> CekEnemy;
    Signal<> EnemyDefeated;

    /// A panel or a pop-up hides the hall. No raid begins or does harm then, and nobody strolls out of sight.
    bool covered() const { return covered_; }

    /// Starts or ends a raid.
    void TriggerSorcerer(bool Alive) { Alive ? startRaid() : endRaid(); }
    /// Spends one weakening on this raid.
    void SorcererWeak();
    /// Adds up and shows the score that the record itself keeps.
    void printScorePlayer();
    static void DeactiveGO(const std::vector<Ref<Node>>& objects) {
        for (const Ref<Node>& object : objects) object->setActive(false);
    }

private:
    void start() override;
    void update() override;

    Node& create(const std::string& key, Vec3 position);
    void createSorcerer();
    /// A random one, clear of the other pets if that can be had.
    Vec3 freeSpawnPlace() const;
    void createPets();
    void createKnight();
    /// A spot of the area in view, a step apart from the princess: the two are not to be drawn as one.
    Vec3 courtPlace() const;
    void placeBounds();
    void followView();
    void startRaidTimer();
    Routine ieSpawnSorcerer();
    void startRaid();
    void endRaid();
    void puffAtSorcerer();

    Parts parts_;
    std::string MainTheme;
    Ref<HallArea> ViewedArea;
    Ref<SorcererAI> Sorcerer;
    Ref<Node> princess_, knight_;
    Ref<Particles> EffekSorcererMasuk;
    RoutineHandle raidTimer_;
    bool covered_ = true;  // until the pop-ups that greet the family have had their turn
};

inline PrincessMainMenuManager& hallController() { return *PrincessMainMenuManager::instance; }

}  // namespace rz::castle
