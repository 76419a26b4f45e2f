#pragma once

#include <optional>

#include "engine/ui/Label.h"
#include "records/replies/Replies.h"

namespace rz::castle {

/// The family's castle score at the backend, on a pill. It is read whenever the widget is shown, and a routine of
/// its ends when it is hidden. A guest has no such score.
class TotalScorePlayerOnline : public Widget {
public:
    static inline Ref<TotalScorePlayerOnline> instance;
    static constexpr Vec2 pillSize{300, 64};

    TotalScorePlayerOnline();

    const Ref<Label> scoreText, AddScoreText;

    void addScoreOnline(int Pscore) { run(addToTotal(Pscore)); }
    void getScoreOnline() { run(readTotal()); }
    /// Shows `AddScoreText` for a few seconds.
    void flashAddition(std::string text);

private:
    void onEnable() override { getScoreOnline(); }
    Routine addToTotal(int points);
    Routine readTotal();
    Routine floatAway();
    /// Says whether the backend took the points.
    Task<bool> post(int area, int points);

    std::optional<onlineScore> OS;
    RoutineHandle floating_;
};

}  // namespace rz::castle
