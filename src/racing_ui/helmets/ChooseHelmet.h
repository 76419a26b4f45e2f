#pragma once

#include "engine/ui/Label.h"
#include "photo/face/Object3D.h"

namespace rz::racing {

class Helmet;

/// The fitting room: the helmet in the middle of the carousel sits on the child's head, and its visor opens with the
/// child's mouth.
class ChooseHelmet : public Widget {
public:
    ChooseHelmet();

    void SelectHelm(int num);

private:
    void start() override;
    void update() override;
    void addPhotoButtons();

    Ref<photo::Object3D> view_;
    Ref<Widget> controls_;
    std::vector<Ref<Helmet>> helms_;
    Ref<Helmet> animhelm_;
    Ref<Label> caption_;
};

void buildHelmetScene(Node& scene);

}  // namespace rz::racing
