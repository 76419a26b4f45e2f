/*
 * Gives the courtiers their body, health bar and strolling, and leaves each frame's choice of
 * action to the derived classes. A signal from the hall sets `Enemy` when the sorcerer comes and
 * another clears it when he is defeated. While it is set, wander picks no new headings. The
 * derived updates call stroll only when there is no enemy.
 */
#include "castle/raid/Courtier.h"

#include "castle/hall/PrincessMainMenuManager.h"
#include "castle/hall/Stroll.h"
#include "castle/raid/SorcererAI.h"
#include "engine/audio/Audio.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "widgets/Theme.h"

namespace rz::castle {

Bar& addHealthBar(Node& actor, float height, Color color) {
    auto& sign = actor.make<WorldCanvas>("Health", Vec2{116, 18}, hall::pixelsPerUnit, hall::order::sign);
    sign.node().localPosition = {0, height, hall::inFront};
    return sign.root().add<Bar>("HealthSlider", fill(), color, 1.f);
}

Courtier::Courtier(const Character& character, float lane, float walkingSpeed)
    : Visual(hall::addStand(node(), {0, 0, lane}, 2).make<Figure>("Figure", character)),
      HealthSlider(addHealthBar(node(), 3.9f, palette::green)),
      speed(walkingSpeed) {
    hall::turnBackAtBounds(hall::addBody(node(), {1.3f, 3}), *this, direction_);
    hallController().CekEnemy.connect(*this, [this](SorcererAI& sorcerer) { Enemy = sorcerer; });
    hallController().EnemyDefeated.connect(*this, [this] { DefeatSorcerer(); });
}

void Courtier::onEnable() { run(wander()); }

Routine Courtier::wander() {
    while (!fallen_) {
        // During a raid the loop goes on waiting, so strolling resumes by itself afterwards. Only
        // a fall ends it.
        if (!Enemy) {
            const int heading = hall::randomHeading();
            Walking = heading != 0;
            // Standing keeps the last direction, so `direction_` stays 1 or -1 and `Walking` alone
            // says whether it counts.
            if (Walking) direction_ = heading;
        }
        co_await seconds(headingSeconds());
    }
}

void Courtier::stroll() {
    const float heading = Walking ? float(direction_) : 0;
    node().localPosition.x += heading * speed * deltaTime();
    Visual->face(heading);
}

// Call only while `Enemy` is set, as it is read without a check.
void Courtier::faceEnemy() { Visual->face(glm::sign(Enemy->node().position().x - node().position().x)); }

// Takes a share of full health. A blow that takes more than was left gives a negative share, which
// the bar shows as empty.
void Courtier::flinch(float healthShare) {
    HealthSlider->value = clamp01(healthShare);
    Visual->animator().setTrigger("Hurt");
    playSound("sound/hurt");
}

}  // namespace rz::castle
