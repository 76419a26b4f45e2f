#pragma once

#include "engine/render/Model.h"

namespace rz {

/// Draws a model, toon-shaded: `node.add<ModelRenderer>("castle/cast/knight")`. Each of the model's joints becomes a
/// node below this one. Turning it turns that piece, deactivating it hides the piece, and its children go along.
class ModelRenderer : public Renderer {
public:
    explicit ModelRenderer(ModelRef model);

    MeshStyle style;

    const Model& model() const { return *model_; }
    /// Throws for a joint that the model does not have.
    Node& joint(std::string_view name) const;
    Node& joint(int index) const { return *joints_[index]; }

    bool solid() const override { return !model_->translucent() && style.tint.a >= 1; }
    std::optional<Sphere> bounds() const override;
    void draw(const View& view, const Mat4& localToWorld) override;

private:
    Pose pose() const;

    ModelRef model_;
    std::vector<Ref<Node>> joints_;
};

}  // namespace rz
