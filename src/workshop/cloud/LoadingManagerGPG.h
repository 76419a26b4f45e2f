#pragma once

#include "shell/scenes/ChangeScene.h"
#include "workshop/cloud/GooglePlayData.h"

namespace rz::workshop {

/// A loading scene on the older gateway: it signs in, looks for a cloud save, and goes on to the racing hub. It stays
/// when the sign-in or the first read fails.
class LoadingManagerGPG : public Component {
public:
    static inline Ref<LoadingManagerGPG> Instance;

    LoadingManagerGPG(GooglePlayData& gateway, ChangeScene& changescene)
        : gateway_(gateway), changescene_(changescene) {}

private:
    void start() override;
    Routine startUp();
    Routine checkSaveFile();

    Ref<GooglePlayData> gateway_;
    Ref<ChangeScene> changescene_;
};

}  // namespace rz::workshop
