#pragma once

#include "device/cloud/CloudGames.h"
#include "shell/cloud/GooglePlayManager.h"
#include "support/EngineTest.h"

namespace rz {

/// Adds the cloud game service, whose prompt answers with `playerAgrees`.
class CloudTest : public EngineTest {
protected:
    CloudTest() {
        cloud.prompt = [this](const std::string&) {
            ++prompts;
            const Future<bool> answer;
            answer.resolve(playerAgrees);
            return answer;
        };
    }

    template <class T>
    T outcome(Future<T> future) {
        letCloudAnswer();
        return future.get();
    }
    void letCloudAnswer() { frames(10); }

    /// A gateway that knows nothing yet, as at the start of a run.
    GooglePlayManager& newGateway() {
        if (GooglePlayManager::Instance) GooglePlayManager::Instance->node().destroy();
        frames(1);
        return scene().make<GooglePlayManager>("Google");
    }
    GooglePlayManager& newSignedInGateway() {
        GooglePlayManager& gateway = newGateway();
        EXPECT_TRUE(outcome(gateway.LoginGoogle()));
        return gateway;
    }
    /// What a later run finds in the cloud.
    UserSaveData documentInCloud() {
        letCloudAnswer();
        GooglePlayManager& gateway = newSignedInGateway();
        outcome(gateway.load());
        return gateway.userDetailInformation;
    }

    CloudGames cloud;
    bool playerAgrees = true;
    int prompts = 0;
};

}  // namespace rz
