#pragma once

#include "engine/scene/Component.h"

namespace rz::castle {

/// Posts scores and badge rewards for screens that do not wait for the answer. A guest sends nothing.
class LumoraSendServer : public Component {
public:
    static inline Ref<LumoraSendServer> rssInstance;

    LumoraSendServer() { rssInstance = this; }

    void SendScore(int Area_id, int Score) { run(postScore(Area_id, Score)); }
    void SendScorefromBadge(int badgeID) { run(postBadge(badgeID)); }

private:
    static Routine postScore(int area, int score);
    static Routine postBadge(int badge);
};

}  // namespace rz::castle
