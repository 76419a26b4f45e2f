#pragma once

#include "castle/hall/PopupQueue.h"
#include "engine/core/Fields.h"
#include "widgets/Popup.h"

namespace rz::castle {

class PetBehaviourScript;

struct ParentQuestionClass {
    std::string ParentQuestion;
    std::vector<std::string> ListAswered;  ///< two
    int correctAnsweed = 0;
    RZ_FIELDS(ParentQuestion, ListAswered, correctAnsweed)
};

/// On each of the quiz's buttons.
struct PetVariableScript : Component {
    explicit PetVariableScript(int answer) : petID(answer) {}
    int petID;  ///< despite its name, the number of the answer that the button stands for
};

/// A pet's question to the parent. The right answer, given in time, earns the larger present.
class PrincessParentQuiz : public Component {
public:
    explicit PrincessParentQuiz(PopupQueue& popups);

    int CorrectAnswer = 0;

    void ShowParentQuestion(PetBehaviourScript& pet);
    void ParentAnswer(int answer);
    /// Ends an open quiz with that answer, without showing how it went.
    void ParentQuestionAnswered(int answer);
    /// Adds a few handfuls of seeds to the record. Does not save.
    static void Presentt();

private:
    Routine countDown();
    Routine close(bool rightAnswer);

    struct Answer {
        Ref<Button> button;
        Ref<PictureBox> result;
    };
    std::vector<ParentQuestionClass> listParentQuestion;
    Ref<Popup> PopUpParentQuestion;
    Ref<Label> question_, uiTimer;
    Ref<PictureBox> asker_;
    std::vector<Answer> listAnswered;
    Ref<PetBehaviourScript> SelecterPet;
    RoutineHandle countdown_;
};

}  // namespace rz::castle
