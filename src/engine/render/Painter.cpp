/*
 * Collects flat shapes as triangles and sends them to the graphics card in batches. picture() and
 * quad() come down to polygon(), which transforms corners on the processor, so shapes with
 * different matrices can share a batch. A change of texture, greyness or target flushes what has
 * gathered, and the owner must call flush() once more at the end. Paint is drawn in the order it
 * was given and never writes depth.
 */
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

constexpr std::string_view fragmentShader = R"(
uniform highp sampler2D picture;
in vec2 uv;
in vec4 color;
out vec4 result;
void main() {
    result = color;
#if TEXTURED
    result *= texture(picture, uv);
#endif
#if GREY
    result.rgb = mix(vec3(dot(result.rgb, vec3(0.3, 0.55, 0.15))), vec3(0.66, 0.64, 0.74) * result.a, 0.4);
#endif
})";

// On a software renderer a filtered texel costs six times as much as a plain colour, and twice an unfiltered one.
const Shader& shaderFor(bool textured, bool grey) {
    // Each of the four variants is compiled when first needed and then kept, which requires a
    // current context at that time.
    static std::optional<Shader> shaders[2][2];
    auto& shader = shaders[textured][grey];
    if (!shader)
        shader.emplace(vertexShader,
                       fmt::format("#define TEXTURED {:d}\n#define GREY {:d}\n{}", textured, grey, fragmentShader));
    return *shader;
}

// A sampler bound to a texture unit overrides the texture's own filter settings, so the texture
// itself need not change.
GLuint unfilteredSampler() {
    static const GLuint sampler = [] {
        GLuint made = 0;
        glGenSamplers(1, &made);
        for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
            glSamplerParameteri(made, filter, GL_NEAREST);
        for (const GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
            glSamplerParameteri(made, wrap, GL_CLAMP_TO_EDGE);
        return made;
    }();
    return sampler;
}

/// Whether every triangle is large, upright and shows one texel a pixel, as a backdrop does at the usual size.
bool needsNoFilter(const auto& vertices, Vec2 texels, Vec2 viewport) {
    constexpr float leastPixels = 400, slack = 0.5f;
    for (std::size_t first = 0; first < vertices.size(); first += 3) {
        float longest = 0;
        for (const std::size_t other : {first + 1, first + 2}) {
            const auto &from = vertices[first], &to = vertices[other];
            const Vec2 onScreen = glm::abs(Vec2(to.position - from.position)) * viewport / 2.f;
            // The distance on the screen is compared with the distance in texels, per axis. An
            // edge 1280 pixels wide passes if it spans 1280 texels, give or take half a one. A w
            // other than 1 means perspective, where the scale varies across the triangle.
            if (to.position.w != 1 || glm::distance(onScreen, glm::abs(to.uv - from.uv) * texels) > slack) return false;
            longest = std::max(longest, glm::length(onScreen));
        }
        if (longest < leastPixels) return false;
    }
    return true;
}

/// Premultiplied, which lets additive paint share the blend mode: it is a colour that covers nothing.
std::array<std::uint8_t, 4> packed(const Paint& paint, float opacity) {
    const Color& c = paint.color;
    const float alpha = clamp01(c.a * opacity);
    // White at half opacity becomes 128 in all four channels. Additive white has the same colour
    // but alpha 0, so the blend keeps all of what lies beneath and adds to it.
    const auto byte = [&](float channel) { return std::uint8_t(clamp01(channel) * alpha * 255 + 0.5f); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(paint.additive ? 0 : 1)};
}

void setEnabled(GLenum capability, bool enabled) { enabled ? glEnable(capability) : glDisable(capability); }

}  // namespace

void Painter::polygon(const Texture* texture, const Mat4& toClip, std::span<const Corner> corners, const Paint& paint) {
    // Comes before the flush, so invisible paint does not break up a batch.
    if (paint.color.a <= 0) return;
    if (texture != texture_ || paint.grey != grey_) flush();
    texture_ = texture;
    grey_ = paint.grey;
    // A fan around the first corner, right for convex shapes: four corners give 0 1 2 and 0 2 3.
    // Fewer than three give nothing.
    for (std::size_t last = 2; last < corners.size(); ++last) {
        for (const Corner& corner : {corners[0], corners[last - 1], corners[last]}) {
            vertices_.push_back({toClip * Vec4(corner.position, 1), corner.uv, packed(paint, corner.opacity)});
            // One such corner makes the whole batch blend. Additive paint always counts, as its
            // alpha is 0.
            translucent_ |= vertices_.back().color[3] < 255;
        }
    }
}

// The lower edge of the rectangle takes the larger v, because pictures are stored top row first
// while y points up here.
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

    // At most half of either side, so that opposite borders never cross. A slice of 16 at scale
    // 0.5 gives 8, but in a rectangle 10 high it gives 5 and the middle row vanishes.
    const float border = std::min({picture->slice() * sliceScale, rect.size().x / 2, rect.size().y / 2});
    // The share of the picture that the border takes: a slice of 16 in 64 pixels is cut at 0.25
    // and 0.75, whatever size it is drawn at.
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
    // The waiting triangles belong to the old viewport and clip, so they go first.
    flush();
    target_ = target;
    const auto apply = [](auto call, Rect rect) {
        // Both corners are rounded and the size is their difference, so rectangles that share an
        // edge still meet: 0.4 to 10.6 becomes 0 to 11. An inverted rectangle becomes empty, as
        // OpenGL refuses negative sizes.
        const IVec2 corner = glm::round(rect.min), size = glm::max(IVec2(glm::round(rect.max)) - corner, 0);
        call(corner.x, corner.y, size.x, size.y);
    };
    apply(glViewport, target.viewport);
    apply(glScissor, target.clip);
    glEnable(GL_SCISSOR_TEST);
}

void Painter::flush() {
    if (vertices_.empty()) return;
    // Made on the first flush with something to draw, so a Painter can be constructed before there
    // is a context.
    if (!vertexArray_) {
        glGenVertexArrays(1, &vertexArray_);
        glGenBuffers(1, &buffer_);
    }
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices_.size() * sizeof(Vertex)), vertices_.data(), GL_STREAM_DRAW);
    const auto attribute = [](GLuint index, GLint size, GLenum type, std::size_t offset) {
        glEnableVertexAttribArray(index);
        // Everything but floats is normalized, so colour bytes from 0 to 255 reach the shader as 0
        // to 1.
        glVertexAttribPointer(index, size, type, type != GL_FLOAT, sizeof(Vertex), reinterpret_cast<void*>(offset));
    };
    attribute(0, 4, GL_FLOAT, offsetof(Vertex, position));
    attribute(1, 2, GL_FLOAT, offsetof(Vertex, uv));
    attribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));

    shaderFor(texture_, grey_).use();
    glActiveTexture(GL_TEXTURE0);
    // Without a texture only the corners' own alpha decides about blending.
    const Texture::Facts facts = texture_ ? texture_->bindForPainting() : Texture::Facts{.opaque = true};
    if (texture_ && needsNoFilter(vertices_, facts.texels, target_.viewport.size()))
        glBindSampler(0, unfilteredSampler());
    // Without blending, a backdrop costs a software renderer much less.
    setEnabled(GL_BLEND, translucent_ || !facts.opaque);
    // Matches the premultiplied colours that packed() makes; multiplying by alpha here would apply
    // it twice.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    setEnabled(GL_DEPTH_TEST, target_.hiddenBySolids);
    glDepthFunc(GL_LEQUAL);
    // Paint may be hidden by solids but hides nothing itself. The mask stays off afterwards, and
    // clearing depth obeys it too, so code that needs depth must switch it on again.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glDrawArrays(GL_TRIANGLES, 0, GLsizei(vertices_.size()));

    // A sampler left bound would override the filters of whatever is next drawn from this unit.
    glBindSampler(0, 0);
    // Texture and greyness stay as they are; polygon() compares the next shape with them.
    vertices_.clear();
    translucent_ = false;
}

}  // namespace rz
