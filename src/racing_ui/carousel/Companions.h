#pragma once

#include "engine/audio/SoundSource.h"
#include "engine/ui/Label.h"
#include "engine/ui/PictureBox.h"
#include "racing_ui/carousel/Menu.h"

// What a scene may add to the items of a carousel.
namespace rz::Carousel {

/// A part of an item that can be tapped while the item is centred.
class SubMenuItem : public Button {
public:
    SubMenuItem(const MenuItem& owner, std::function<void()> OnClick) : Button(std::move(OnClick)), owner_(owner) {}

private:
    void lateUpdate() override { focusable = touchable = owner_->centred(); }

    Ref<const MenuItem> owner_;
};

/// A caption that shows only while its item is centred.
class ShowTextOnMenuCentred : public Label {
public:
    ShowTextOnMenuCentred(const MenuItem& owner, std::string text, TextStyle style)
        : Label(std::move(text), style), owner_(owner) {}

private:
    void lateUpdate() override { opacity = owner_->centred() ? 1 : 0; }

    Ref<const MenuItem> owner_;
};

/// A text that takes the colour of an item's plate.
class UpdateTextColourOnMenuClick : public Label {
public:
    using Label::Label;
    void UpdateColour(const MenuItem& item) { style.color = item.node().findBelow<Plate>()->style.color; }
};

/// Three stars, of which each click lights one more.
class UpdateMenuItemOnClick : public Widget {
public:
    UpdateMenuItemOnClick(std::string titleText, Label& debugText);
    void UpdateStar();

private:
    std::string titleText_;
    Ref<Label> debugText_;
    std::vector<Ref<PictureBox>> stars_;
};

/// A picture that starts and stops a clip, and shows which of the two it would do next.
class CarouselAudioPlayer : public PictureBox {
public:
    explicit CarouselAudioPlayer(std::string clip);
    void Activate();
    void Deactivate();

private:
    SoundSource& source_;
};

}  // namespace rz::Carousel
