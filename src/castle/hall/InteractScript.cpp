/*
 * Follows the pointer from press to release and acts on the collider under it at the end, choosing
 * the action by the node's tag. update keeps two facts: pressed_, whether this press may still
 * tap, and InteractSomething, whether it has touched a tappable thing and so is no swipe. Doors go
 * on to enter, which picks between a notice, the pet panel and a change of scene.
 */
#include "castle/hall/InteractScript.h"

#include "castle/flow/SceneTransitionAnimate.h"
#include "castle/flow/SceneVariableScript.h"
#include "castle/hall/HallLayout.h"
#include "castle/hall/HallMenu.h"
#include "castle/hall/PrincessMainMenuManager.h"
#include "castle/pets/PetBehaviourScript.h"
#include "castle/store/PrincessSaveManager.h"
#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/ui/Interface.h"

namespace rz::castle {
namespace {

constexpr float tapDamage = 10;

Collider2D* tappableAt(Vec2 screenPoint) {
    return physics2D().at(Camera::main()->toWorld(screenPoint),
                          Layers::of(hall::layer::tappable, hall::layer::sorcerer));
}

bool needsAPet(int door) {
    return door == scene::runner.number || door == scene::bath.number || door == scene::study.number;
}

}  // namespace

void InteractScript::update() {
    const Touch& pointer = input().pointer();
    if (pointer.pressed) pressed_ = !ui().holdsPointer();
    // Checked at every update, so a panel that opens during a press cancels it.
    if (hallController().OpenUI || PrincessSceneManager::instance->openPanel) pressed_ = false;

    Collider2D* target = pressed_ ? tappableAt(pointer.position) : nullptr;
    if (target) InteractSomething = true;
    if (pointer.held) return;
    // Reached while the pointer is up. target was found before this reset, at the point of
    // release, so a finger that slid off a door taps nothing, and one that slid onto it taps it.
    pressed_ = InteractSomething = false;
    if (target) tap(target->node());
}

void InteractScript::tap(Node& target) {
    if (target.tag == hall::tag::door) {
        enter(target.get<SceneVariableScript>());
    } else if (target.tag == hall::tag::sorcerer) {
        onSorcererTakingDamage(tapDamage);
    } else if (target.tag == hall::tag::petIcon) {
        target.findAbove<PetBehaviourScript>()->IconTersentuh();
    } else if (target.tag == hall::tag::pet) {
        target.get<PetBehaviourScript>().PetTouch();
    }
}

void InteractScript::enter(const SceneVariableScript& door) {
    ChosenScene = door.noScene;
    // This comes before needsAPet, which also holds for the runner: at GameVersion 0 its door
    // gives the notice and not the pet choice.
    if (door.noScene == scene::runner.number && store().PSD->GameVersion == 0) {
        Phase2Notif->show();
    } else if (needsAPet(door.noScene)) {
        HallMenu::open(HallPanel::PetChoice);
    } else {
        playSound("sound/select");
        PrincessSceneManager::instance->ChangeScene(door.nameScene);
    }
}

void InteractScript::ChangeScene() {
    constexpr float coverSeconds = 1.5f;
    world().find<SceneTransitionAnimate>()->leaveFor(scene::hall.name, coverSeconds);
}

}  // namespace rz::castle
