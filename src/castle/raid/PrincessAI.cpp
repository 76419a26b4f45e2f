/*
 * Has the princess stroll in quiet times and face the sorcerer in a raid, without moving towards
 * him. Her health lives in this component and not in the saved record, so a new one begins at 100.
 */
#include "castle/raid/PrincessAI.h"

#include "castle/CastleVisit.h"
#include "castle/hall/Stroll.h"
#include "engine/audio/Audio.h"

namespace rz::castle {

PrincessAI::PrincessAI()
    : Courtier(Character::princess(visit().SelectedPrincessInt), 4, 1.2f),
      directionChangeInterval(hall::randomHeadingSeconds()) {}

void PrincessAI::update() {
    HealthSlider->show(Enemy || PrincessHealth < maxPrincessHealth);
    if (Enemy) {
        faceEnemy();
        Visual->set(PrincessActivity::Fight);
    } else {
        stroll();
        Visual->set(Walking ? PrincessActivity::Walk : PrincessActivity::Idle);
    }
}

void PrincessAI::TakingDamage(float damage) {
    PrincessHealth -= damage;
    flinch(PrincessHealth / maxPrincessHealth);
    // She still stands at exactly 0: twenty bolts of 5 bring her there from 100, and the next one
    // beats her.
    if (PrincessHealth >= 0) return;
    playSound("sound/poof");
    hide();
}

}  // namespace rz::castle
