#pragma once

#include "minigames/study/Card.h"
#include "minigames/study/StudyRules.h"

namespace rz::study {

/// The table that cards are dealt on. It enlarges each board to fill its rectangle.
class AddCards : public Widget {
public:
    explicit AddCards(const StudyRules& rules) : rules_(rules), puzzleField(addGroup("puzzleField")) {}

    /// Card number i, named by that number, at position i.
    std::vector<Ref<Card>> listGOKartu;

    /// Replaces the board with that many cards, face down.
    void AddCard(int cards);
    /// Sweeps the cards into a spinning ring, and back to their places.
    Routine whirl(float duration);

private:
    const StudyRules& rules_;
    Ref<Widget> puzzleField;
};

}  // namespace rz::study
