#pragma once

#include "castle/hall/PrincessMainMenuManager.h"
#include "castle/online/TotalScorePlayerOnline.h"
#include "castle/pets/PetBehaviourScript.h"
#include "castle/store/PrincessSaveManager.h"
#include "engine/core/Text.h"
#include "engine/scene/World.h"
#include "support/PlayTest.h"

namespace rz::castle {

/// A registered family that has been in the hall once.
class HallTest : public PlayTest {
protected:
    static constexpr int luna = LumoraCastlePlayerData::giftPet;

    void SetUp() override { play("include enter_hall.play"); }

    static LumoraCastlePlayerData& record() { return *store().PSD; }
    static DetailPetInfo& entry(int id) { return record().ListDetailPet.at(id); }
    static PetBehaviourScript& pet(int id) {
        return world().scene().find(fmt::format("Pet {}", id))->get<PetBehaviourScript>();
    }
    static int total() {
        return *parseInt(replaced(TotalScorePlayerOnline::instance->scoreText->text().substr(8), ".", ""));
    }

    /// Saves what the test has put into the record, and opens the hall anew.
    void reenter() {
        store().PrincessSaveData();
        play("scene PrincessMainHall\nwait 0.6");
    }
    /// Puts a pet in the middle of the first area, and the others out of its way.
    static void bringForward(int id) {
        for (const auto& each : hallController().ListAvaiablePet)
            each->node().localPosition.x = each->petID == id ? 0 : 70;
    }
    void waitUntil(const std::function<bool()>& condition, double seconds) {
        ASSERT_TRUE(player().waitUntil(condition, seconds));
    }
};

}  // namespace rz::castle
