#pragma once

#include "minigames/cooking/ListMenu.h"
#include "widgets/Popup.h"

namespace rz::cooking {

enum class Step { Choosing, Preparation, Cooking, Plating, End };

/// What the ribbon reads during a step.
std::string headerOf(Step step);

/// The tutorial of one step: moving pictures of this very dish, over the instructions.
class StepCard : public Popup {
public:
    explicit StepCard(std::function<void()> onClose);

    void explain(const ListMenu& recipe, Step step);

private:
    /// A picture with a hand that carries something across it, or taps it when it carries nothing.
    Widget& addScene(std::initializer_list<std::string> layers, const std::string& carried);
    void addUtensil(const std::string& name, const std::string& carried);

    Ref<Grid> imageTutorial;
    Ref<Label> textTutorial;
};

}  // namespace rz::cooking
