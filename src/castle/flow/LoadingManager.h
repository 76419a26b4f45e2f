#pragma once

#include "castle/flow/SceneTransitionAnimate.h"
#include "engine/core/Fields.h"
#include "engine/ui/Label.h"
#include "widgets/Bar.h"

namespace rz::castle {

class Figure;

struct ParentQuote {
    std::string QuoteTitle, QuoteExplained;
    RZ_FIELDS(QuoteTitle, QuoteExplained)
};

/// The way into the castle: a word for the parent while a bar fills. The bar is timed, and waits for nothing.
class LoadingManager : public Widget {
public:
    explicit LoadingManager(SceneTransitionAnimate& curtains);

    void ChangeScene();
    void ChangeQuote();
    void ResetLoading();

private:
    void start() override;
    void addQuoteCard();
    void addProgress();
    Routine fillBar();

    Ref<SceneTransitionAnimate> TransitionPanel;
    std::vector<ParentQuote> PQ;
    Ref<Label> QuoteTitle, QuoteExplain, LoadingProgres;
    Ref<Bar> LoadingSlider;
    Ref<Widget> NextButton, again_, walker_;
    Ref<Figure> pet_;
    float loading = 0;
};

void buildLoadingScene(Node& scene);

}  // namespace rz::castle
