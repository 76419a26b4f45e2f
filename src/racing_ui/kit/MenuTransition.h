#pragma once

#include "racing_ui/kit/KitPage.h"

namespace rz::racing {

class LoadAScene;
class UpdateSpriteScale;

/// Between two races of a championship: it shows the coming track until any key, button or touch. After the last
/// track, the coming one is the first again.
class MenuTransition : public KitPage {
public:
    MenuTransition(LoadAScene& loading, std::function<void()> back);

private:
    void onEnable() override;
    Routine waitForAnyKey();

    LoadAScene& loading_;
    Ref<Label> title_;
    Ref<UpdateSpriteScale> track_;
};

}  // namespace rz::racing
