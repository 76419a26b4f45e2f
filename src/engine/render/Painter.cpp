#include "engine/render/Painter.h"

#include <GLES3/gl3.h>

#include "engine/render/Shader.h"

namespace rz {
namespace {

constexpr std::string_view vertexShader = R"(
layout(location = 0) in vec4 position;
layout(location = 1) in vec2 cornerUv;
layout(location = 2) in vec4 cornerColor;
out vec2 uv;
out vec4 color;
void main() { gl_Position = position; uv = cornerUv; color = cornerColor; })";

constexpr std::string_view colorShader = R"(
uniform highp sampler2D picture;
in vec2 uv;
in vec4 color;
out vec4 result;
void main() { result = texture(picture, uv) * color; })";

constexpr std::string_view greyShader = R"(
uniform highp sampler2D picture;
in vec2 uv;
in vec4 color;
out vec4 result;
void main() {
    vec4 tinted = texture(picture, uv) * color;
    result = vec4(mix(vec3(dot(tinted.rgb, vec3(0.3, 0.55, 0.15))), vec3(0.66, 0.64, 0.74) * tinted.a, 0.4), tinted.a);
})";

const Shader& shaderFor(bool grey) {
    if (grey) {
        static const Shader shader(vertexShader, greyShader);
        return shader;
    }
    static const Shader shader(vertexShader, colorShader);
    return shader;
}

/// Premultiplied, which lets additive paint share the blend mode: it is a colour that covers nothing.
std::array<std::uint8_t, 4> packed(const Paint& paint, float opacity) {
    const Color& c = paint.color;
    const float alpha = clamp01(c.a * opacity);
    const auto byte = [&](float channel) { return std::uint8_t(clamp01(channel) * alpha * 255 + 0.5f); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(paint.additive ? 0 : 1)};
}

void setEnabled(GLenum capability, bool enabled) { enabled ? glEnable(capability) : glDisable(capability); }

}  // namespace

void Painter::polygon(const Texture* texture, const Mat4& toClip, std::span<const Corner> corners, const Paint& paint) {
    if (paint.color.a <= 0) return;
    if (texture != texture_ || paint.grey != grey_) flush();
    texture_ = texture;
    grey_ = paint.grey;
    for (std::size_t last = 2; last < corners.size(); ++last) {
        for (const Corner& corner : {corners[0], corners[last - 1], corners[last]}) {
            vertices_.push_back({toClip * Vec4(corner.position, 1), corner.uv, packed(paint, corner.opacity)});
            translucent_ |= vertices_.back().color[3] < 255;
        }
    }
}

void Painter::quad(const Texture* texture, const Mat4& toClip, Rect rect, const Paint& paint, Rect uv) {
    const Corner corners[]{{{rect.min, 0}, {uv.min.x, uv.max.y}},
                           {{rect.max.x, rect.min.y, 0}, uv.max},
                           {{rect.max, 0}, {uv.max.x, uv.min.y}},
                           {{rect.min.x, rect.max.y, 0}, uv.min}};
    polygon(texture, toClip, corners, paint);
}

void Painter::picture(const Picture* picture, const Mat4& toClip, Rect rect, const Paint& paint, float sliceScale,
                      bool hollow) {
    if (!picture || picture->slice() <= 0) return quad(picture, toClip, rect, paint);

    const float border = std::min({picture->slice() * sliceScale, rect.size().x / 2, rect.size().y / 2});
    const Vec2 cut = picture->slice() / picture->size();
    const Vec2 lines[]{rect.min, rect.min + border, rect.max - border, rect.max};
    const Vec2 uvLines[]{{0, 1}, {cut.x, 1 - cut.y}, {1 - cut.x, cut.y}, {1, 0}};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            if (!hollow || x != 1 || y != 1)
                quad(picture, toClip, {{lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y}}, paint,
                     {{uvLines[x].x, uvLines[y + 1].y}, {uvLines[x + 1].x, uvLines[y].y}});
}

void Painter::setTarget(const Target& target) {
    flush();
    target_ = target;
    const auto apply = [](auto call, Rect rect) {
        const IVec2 corner = glm::round(rect.min), size = glm::max(IVec2(glm::round(rect.max)) - corner, 0);
        call(corner.x, corner.y, size.x, size.y);
    };
    apply(glViewport, target.viewport);
    apply(glScissor, target.clip);
    glEnable(GL_SCISSOR_TEST);
}

void Painter::flush() {
    if (vertices_.empty()) return;
    if (!vertexArray_) {
        glGenVertexArrays(1, &vertexArray_);
        glGenBuffers(1, &buffer_);
        Image whitePixel({1, 1});
        whitePixel.at(0, 0) = {255, 255, 255, 255};
        plain_ = std::make_unique<Picture>(std::move(whitePixel));
    }
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices_.size() * sizeof(Vertex)), vertices_.data(), GL_STREAM_DRAW);
    const auto attribute = [](GLuint index, GLint size, GLenum type, std::size_t offset) {
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, size, type, type != GL_FLOAT, sizeof(Vertex), reinterpret_cast<void*>(offset));
    };
    attribute(0, 4, GL_FLOAT, offsetof(Vertex, position));
    attribute(1, 2, GL_FLOAT, offsetof(Vertex, uv));
    attribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));

    shaderFor(grey_).use();
    glActiveTexture(GL_TEXTURE0);
    const bool opaque = (texture_ ? texture_ : plain_.get())->bindForPainting();
    // Without blending, a backdrop costs a software renderer much less.
    setEnabled(GL_BLEND, translucent_ || !opaque);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    setEnabled(GL_DEPTH_TEST, target_.hiddenBySolids);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glDrawArrays(GL_TRIANGLES, 0, GLsizei(vertices_.size()));

    vertices_.clear();
    translucent_ = false;
}

}  // namespace rz
