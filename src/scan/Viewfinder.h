#pragma once

#include "engine/ui/CameraView.h"
#include "shell/camera/CameraPreview.h"

namespace rz::scan {

/// The camera's picture in a world's own frame, and a 3D stage that lines up with it.
class Viewfinder : public Widget {
public:
    static constexpr Vec2 windowSize{768, 576};

    /// `world` is "castle" or "racing".
    explicit Viewfinder(const std::string& world);

    Node& stage() const { return view_->stage(); }
    bool mirrored() const { return preview_->mirrored(); }

    /// While a card is on show, the brackets that tell where to hold one spring away.
    bool Scan = false;

private:
    void lateUpdate() override;
    void matchLens() const;
    void animateBrackets();

    Ref<CameraPreview> preview_;
    Ref<CameraView> view_;
    Ref<Widget> brackets_, beam_, putAway_;
    float away_ = 0, sweep_ = 0;
};

}  // namespace rz::scan
