#pragma once

#include "widgets/Plate.h"

namespace rz {

/// A pill that fills from the left, gliding to each new value.
class Bar : public Plate {
public:
    explicit Bar(Color color, float value = 0);

    float value;  ///< 0 to 1

    void setColor(Color color) { filling_->style.color = color; }
    /// Shows `value` at once.
    void snap() { shown_ = value; }

private:
    void onEnable() override { fresh_ = true; }
    void lateUpdate() override;
    void arrange() override;

    Ref<Plate> filling_;
    float shown_;
    bool fresh_ = true;
};

}  // namespace rz
