#pragma once

#include "castle/hall/ChoosePetManager.h"
#include "castle/store/PrincessSaveManager.h"
#include "engine/scene/World.h"
#include "minigames/frame/MinigameArea.h"
#include "records/replies/Replies.h"
#include "shell/backend/Commands.h"
#include "support/Await.h"
#include "support/PlayTest.h"

namespace rz::minigames {

template <class Controller>
class PetGameTest : public PlayTest {
protected:
    /// A new family's way to the door in that area of the hall, and through it.
    void enterFromHall(int area, std::string_view door, std::string_view scene) {
        play("include enter_hall.play");
        for (int i = 0; i < area; ++i) play("tap Kanan\nwait 1.1");
        play(fmt::format("tap {}\ntap-when Main\nuntil-scene {}", door, scene));
    }

    void skipTutorial() { play("tap-when Lanjut\ntap Mulai\nuntil GO!\nuntil-no GO!"); }

    /// Past the request for a rating, if it came. The hall reads the record anew from its file.
    void returnToHall() { play("tap-if Close\ntap-when \"Ke Istana\"\nuntil-scene PrincessMainHall\nwait 0.1"); }

    static Controller& game() { return *world().scene().findBelow<Controller>(); }
    static LumoraCastlePlayerData& record() { return *castle::store().PSD; }
    static DetailPetInfo& pet() { return record().ListDetailPet[castle::ChoosePetManager::ChosenPetID]; }

    void expectOneGameRecorded(MinigameArea area, int score, float experience) {
        EXPECT_EQ(detailOf(record(), area).MiniGameScore, score);
        EXPECT_EQ(detailOf(record(), area).TotalMiniGamePlayed, 1);
        EXPECT_EQ(badgeOf(record(), area).currentProgress, 1);
        EXPECT_FLOAT_EQ(pet().petExperience, experience);
    }

    int serverScore(MinigameArea area) {
        const backend::Reply reply = await(player().game.engine, backend::castleScore(int(area), 0).send());
        return reply.as<ScoreRespon>().value().data.area_score;
    }
};

}  // namespace rz::minigames
