#pragma once

#include "engine/render/Screen.h"
#include "engine/ui/Widget.h"

namespace rz::racing {

class ScorePostNotice;

/// The racing world's screen: one in every racing scene, filling the canvas. A scene adds its pages to it, and it
/// does only what all of them share. The pages themselves are in hub/, story/, display/ and result/.
class UIScript : public Widget {
public:
    static inline Ref<UIScript> instance;

    /// How often Papa may take the wheel and Mama may give a hint. The hub's car page counts them.
    static inline int jumlahPapa = 0, jumlahMama = 0;

    UIScript();

    /// Says that a score is on its way, and what came of it.
    const Ref<ScorePostNotice> popupPostScore;

    /// Sends a score to the backend. A guest sends nothing.
    void PostScore(int area_id, int score);
    /// Scores the race that has just ended and shows the result page over everything else.
    void Result(int trackNumber, int place, float time);
    /// Changes scene by one of the scene changer's keys.
    void leaveFor(const std::string& key);

private:
    void awake() override;
};

/// Begins a racing scene: the store, the scene changer, the tune (none for an empty name) and the screen, with the
/// player's sound settings.
UIScript& addRacingScreen(Node& scene, const std::string& tune, Orientation orientation = Orientation::Landscape);

}  // namespace rz::racing
