/*
 * Holds a mesh in graphics memory and draws it in the toon style. The constructor joins the
 * indices of all sections into one buffer; draw sets the state they share, then for each section
 * picks a shader variant, sets its uniforms and issues the triangles. Colours are premultiplied by
 * alpha before shading and blending. The depth mask and blending stay as the last section left
 * them, so code that draws next must set what it needs.
 */
#include "engine/render/GpuMesh.h"

#include <GLES3/gl3.h>

#include "engine/animation/Rig.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/render/Shader.h"
#include "engine/render/Toon.h"

namespace rz {
namespace {

// Shared by both stages, and expects a colour already multiplied by its alpha: the highlight
// therefore blends towards color.aaa, which is white at that alpha, and the fog colour is scaled
// likewise. The amounts are light, highlight and fog. They are clamped here and not in the vertex
// shader's outputs, so without PLAIN they are interpolated unclamped and the edge between light
// and shade stays sharp within a triangle.
constexpr std::string_view toonRule = R"(
uniform vec3 fogColor;
vec4 shaded(vec4 color, vec3 lighting, float gloss) {
    vec3 amounts = clamp(lighting, 0., 1.);
    vec3 lit = mix(color.rgb * mix(SHADE, vec3(1), amounts.x), color.aaa, amounts.y * gloss);
    return vec4(mix(lit, fogColor * color.a, amounts.z), color.a);
})";

// All that can be is worked out for each vertex: a software renderer pays dearly for every step of a pixel.
constexpr std::string_view vertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
layout(location = 4) in vec4 traits;  // joint, glow, gloss, soft
uniform vec4 jointRows[3 * JOINTS];
uniform mat4 worldToClip;
uniform vec4 tint, flash, fogPlane;
uniform vec3 toLight, toEye;
out vec4 paint;
out vec3 lighting;  // light, highlight, fog
flat out float gloss;
out vec2 place;
void main() {
    int row = JOINTS > 1 ? 3 * int(traits.x) : 0;
    mat3x4 joint = mat3x4(jointRows[row], jointRows[row + 1], jointRows[row + 2]);
    vec4 world = vec4(vec4(position, 1) * joint, 1);
    vec3 facing = normalize(vec4(normal, 0) * joint);
    vec3 finish = traits.yzw / 255.;
    // A blur is a flattened ball, so the way to the eye is unflattened to match its normals.
    vec3 up = normalize(vec4(0, 1, 0, 0) * joint);
    float blur = finish.z > 0. ? dot(facing, normalize(mix(up * dot(toEye, up), toEye, finish.z))) : 1.;
    paint = vec4(mix(color.rgb * tint.rgb, flash.rgb, flash.a), color.a * tint.a * blur * blur);
    lighting = vec3(mix((dot(facing, toLight) - SHADE_BELOW) * SHADE_SHARPNESS, 1., finish.x),
                    (dot(facing, normalize(toLight + toEye)) - HIGHLIGHT_ABOVE) * HIGHLIGHT_SHARPNESS,
                    dot(world, fogPlane));
    gloss = finish.y;
    place = uv;
#if PLAIN
    paint = shaded(vec4(paint.rgb * paint.a, paint.a), lighting, 0.);
#endif
    gl_Position = worldToClip * world;
})";

// With PLAIN, paint arrives premultiplied and shaded, so a picture is simply multiplied in.
// Otherwise shading comes after the picture, which puts highlight and fog on top of it.
constexpr std::string_view fragmentShader = R"(
uniform sampler2D picture;
in vec4 paint;
in vec3 lighting;
flat in float gloss;
in vec2 place;
out vec4 result;
void main() {
    result = PLAIN == 1 ? paint : vec4(paint.rgb * paint.a, paint.a);
#if TEXTURED
    result *= texture(picture, place);
#endif
#if !PLAIN
    result = shaded(result, lighting, gloss);
#endif
})";

// One compiled variant of the shader. The definitions and toonRule go in front of both stages, so
// the two agree on every constant. The uniform locations are looked up once, after the base class
// has been constructed from the sources.
struct ToonShader : Shader {
    ToonShader(bool skinned, bool textured, bool plain)
        : ToonShader(definitions(skinned, textured, plain).append(toonRule)) {}

    int jointRows = uniform("jointRows"), worldToClip = uniform("worldToClip"), tint = uniform("tint"),
        flash = uniform("flash"), fogPlane = uniform("fogPlane"), fogColor = uniform("fogColor"),
        toLight = uniform("toLight"), toEye = uniform("toEye");

private:
    explicit ToonShader(const std::string& head)
        : Shader(head + std::string(vertexShader), head + std::string(fragmentShader)) {}

    static std::string definitions(bool skinned, bool textured, bool plain) {
        using namespace toon;
        // The f format always writes a decimal point, so 1 becomes 1.000000; GLSL ES does not turn
        // integers into floats by itself. The d format writes the flags as 0 or 1 for the #if
        // lines.
        return fmt::format(
            "#define JOINTS {}\n#define TEXTURED {:d}\n#define PLAIN {:d}\n#define SHADE vec3({:f}, {:f}, {:f})\n"
            "#define SHADE_BELOW {:f}\n#define SHADE_SHARPNESS {:f}\n"
            "#define HIGHLIGHT_ABOVE {:f}\n#define HIGHLIGHT_SHARPNESS {:f}\n",
            skinned ? Rig::mostJoints : 1, textured, plain, shade.r, shade.g, shade.b, shadeBelow, shadeSharpness,
            highlightAbove, highlightSharpness);
    }
};

// Builds a variant when it is first asked for and keeps it, so only combinations in use are
// compiled, each at the cost of a delay at its first draw.
const ToonShader& shaderFor(bool skinned, bool textured, bool plain) {
    static std::optional<ToonShader> shaders[2][2][2];
    auto& shader = shaders[skinned][textured][plain];
    return shader ? *shader : shader.emplace(skinned, textured, plain);
}

Vec4 toVec4(Color color) { return {color.r, color.g, color.b, color.a}; }

/// The plane whose distance runs from 0 where the fog begins to 1 where it hides everything.
Vec4 fogPlane(const View& view) {
    const Fog& fog = view.camera.fog;
    // A zero plane gives every point a fog amount of 0, and the division below never sees an empty
    // range. With start 20 and end 60, a point 40 ahead of the eye gets (40 - 20) / 40 = 0.5.
    if (fog.end <= fog.start) return {};
    return Vec4(view.forward, -glm::dot(view.forward, view.eye) - fog.start) / (fog.end - fog.start);
}

// Needs at least one joint, since it takes the address of the first row. Uniforms belong to the
// program in use, so shader.use() must come before any of them is set.
void setUniforms(const ToonShader& shader, const View& view, std::span<const Mat4> joints, const MeshStyle& style) {
    std::vector<glm::mat3x4> rows;
    // Transposing puts the matrix's rows into columns, and the conversion drops the last row,
    // which is always (0, 0, 0, 1) for a joint. Each joint thus takes three vectors instead of
    // four: 10 joints fill 30.
    for (const Mat4& joint : joints) rows.emplace_back(glm::transpose(joint));
    shader.use();
    glUniform4fv(shader.jointRows, GLsizei(3 * rows.size()), &rows[0][0].x);
    Shader::set(shader.worldToClip, view.worldToClip);
    Shader::set(shader.tint, toVec4(style.tint));
    Shader::set(shader.flash, toVec4(style.flash));
    Shader::set(shader.fogPlane, style.fogged ? fogPlane(view) : Vec4());
    Shader::set(shader.fogColor, Vec3(toVec4(view.camera.fog.color)));
    // Negated, because the camera stores the way the light travels and the shader wants the way
    // back to it.
    Shader::set(shader.toLight, -glm::normalize(view.camera.lightDirection));
    // One direction serves the whole mesh, even under perspective, so the shader need not work it
    // out for each vertex.
    Shader::set(shader.toEye, -view.forward);
}

/// A software renderer transforms vertices on this thread and fills pixels on others, which begin only when work is
/// handed over. Handing it over in portions lets both go on at once.
void keepRasterisersBusy(std::size_t trianglesDrawn) {
    constexpr std::size_t portion = 12000;
    static std::size_t gathered = 0;
    // The count runs on across meshes and frames. Three draws of 5000 triangles reach 15000 at the
    // third, which flushes and starts again from 0. Without a software renderer nothing is
    // counted.
    if (!application().window.softwareRendered() || (gathered += trianglesDrawn) < portion) return;
    gathered = 0;
    glFlush();
}

// Records the layout in the bound vertex array, reading from whichever GL_ARRAY_BUFFER is bound at
// that moment, so both must be bound beforehand.
void describeVertices() {
    const auto attribute = [](GLuint index, GLint size, GLenum type, bool normalized, std::size_t offset) {
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, size, type, normalized, sizeof(Vertex), reinterpret_cast<void*>(offset));
    };
    attribute(0, 3, GL_FLOAT, false, offsetof(Vertex, position));
    attribute(1, 3, GL_FLOAT, false, offsetof(Vertex, normal));
    attribute(2, 2, GL_FLOAT, false, offsetof(Vertex, uv));
    // Normalized, so a byte of 255 reaches the shader as 1.
    attribute(3, 4, GL_UNSIGNED_BYTE, true, offsetof(Vertex, color));
    // Not normalized, because the first byte is a joint's index: 7 must arrive as 7. The shader
    // divides the other three by 255 itself. All four are read as one attribute, so they must stay
    // next to each other in Vertex.
    attribute(4, 4, GL_UNSIGNED_BYTE, false, offsetof(Vertex, joint));
}

// Leaves the new buffer bound, which the constructor relies on.
template <class T>
GLuint upload(GLenum target, const std::vector<T>& items) {
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(target, buffer);
    glBufferData(target, GLsizeiptr(items.size() * sizeof(T)), items.data(), GL_STATIC_DRAW);
    return buffer;
}

}  // namespace

GpuMesh::GpuMesh(const Mesh& mesh) {
    std::vector<std::uint32_t> indices;
    for (const Mesh::Section& section : mesh.sections) {
        // Noted before the section's indices are appended, so the size so far is where it starts.
        // After a section of 300 indices, one of 60 gets first 300 and count 60.
        sections_.push_back({section.texture, section.translucent, indices.size(), section.indices.size()});
        indices.insert(indices.end(), section.indices.begin(), section.indices.end());
    }
    glGenVertexArrays(1, &layout_);
    // Bound before the uploads, because the vertex array remembers the index buffer that is bound
    // while it is current.
    glBindVertexArray(layout_);
    vertices_ = upload(GL_ARRAY_BUFFER, mesh.vertices);
    indices_ = upload(GL_ELEMENT_ARRAY_BUFFER, indices);
    describeVertices();
}

GpuMesh::~GpuMesh() {
    glDeleteVertexArrays(1, &layout_);
    glDeleteBuffers(1, &vertices_);
    glDeleteBuffers(1, &indices_);
}

void GpuMesh::draw(const View& view, std::span<const Mat4> joints, const MeshStyle& style) const {
    // Whatever the painter has gathered so far must be drawn before this mesh, and before the
    // state below changes.
    view.painter.flush();
    glBindVertexArray(layout_);
    glEnable(GL_CULL_FACE);
    // A mirroring transform, with a negative determinant, reverses the winding of every triangle.
    // Swapping the front face keeps culling the back ones. The first joint decides for the whole
    // mesh.
    glFrontFace(glm::determinant(joints.front()) < 0 ? GL_CCW : GL_CW);
    glEnable(GL_DEPTH_TEST);
    // Equal depths must pass: a fading section is drawn a second time at exactly the depths its
    // first pass wrote.
    glDepthFunc(GL_LEQUAL);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (const Section& section : sections_) {
        setUniforms(shaderFor(joints.size() > 1, bool(section.texture), style.plain), view, joints, style);
        if (section.texture) section.texture->bind(Picture::Wrap::Repeat);
        section.draw(style.tint.a < 1);
        keepRasterisersBusy(section.count / 3);
    }
}

void GpuMesh::Section::draw(bool fading) const {
    const auto triangles = [this] {
        // The offset is in bytes: a section that starts at index 300 begins at 1200.
        glDrawElements(GL_TRIANGLES, GLsizei(count), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(first * sizeof(std::uint32_t)));
    };
    // Translucent triangles are tested against depth but do not write it, so they do not hide what
    // is drawn behind them later.
    glDepthMask(!translucent);
    if (fading && !translucent) {
        // Depth first, so that a fading figure shows only its surface and not its insides.
        glColorMask(false, false, false, false);
        triangles();
        // Colour must be writable again before the second pass, which is the one that shows.
        glColorMask(true, true, true, true);
    }
    // A solid section at full alpha needs no blending. A fading solid one blends over its own
    // depth pass, and a translucent one blends in a single pass.
    fading || translucent ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
    triangles();
}

}  // namespace rz
