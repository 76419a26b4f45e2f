#pragma once

#include "racing_ui/hub/Page.h"
#include "widgets/Popup.h"

namespace rz::racing {

/// A picture beside a few lines, and one button that leads on.
class PosterPage : public Page {
protected:
    struct Poster {
        const char *title, *scenery, *picture, *text;
        ButtonLook button;
    };

    PosterPage(Hub& hub, const Poster& poster);

    Ref<Button> button;

private:
    void opened() override;

    std::string scenery_;
};

/// Sends the family to the shops, whose receipts carry the codes. The contest in the shops has yet to begin.
class InStoreRacePage : public PosterPage {
public:
    explicit InStoreRacePage(Hub& hub);

private:
    void CommingSoon() const { commingSoonUI->show(); }

    Ref<Notice> commingSoonUI;
};

/// Says what the front camera is about to be used for, before the helmet scene opens it.
class HelmetPage : public PosterPage {
public:
    explicit HelmetPage(Hub& hub);
};

}  // namespace rz::racing
