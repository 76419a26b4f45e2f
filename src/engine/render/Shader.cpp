/*
 * Builds a GL program from two shader bodies and sets its uniforms. The constructor compiles and
 * attaches both stages, then links, and each step is checked at once so that a failure names the
 * step. The setters act on whichever program is current, so `use` comes first.
 */
#include "engine/render/Shader.h"

#include <GLES3/gl3.h>

#include "engine/core/Log.h"

namespace rz {
namespace {

/// Fails with the driver's own words when a shader or program did not come through `step`. The two kinds have
/// their own query and log functions, hence the pair.
void check(GLuint object, GLenum status, decltype(glGetShaderiv) query, decltype(glGetShaderInfoLog) readLog,
           std::string_view step) {
    GLint done = 0;
    query(object, status, &done);
    if (done) return;
    char reason[1024] = "";
    readLog(object, sizeof reason, nullptr, reason);
    fail("a shader does not {}: {}", step, reason);
}

void attach(GLuint program, GLenum stage, std::string_view body) {
    // GLSL wants the version line before anything else, so a body must not bring its own. Line
    // numbers in the driver's log count these two lines as well.
    const std::string source = fmt::format("#version 300 es\nprecision highp float;\n{}", body);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    check(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog, "compile");
    glAttachShader(program, shader);
    // GL only marks an attached shader for deletion; it lives on until the program lets go of it.
    glDeleteShader(shader);
}

}  // namespace

Shader::Shader(std::string_view vertex, std::string_view fragment) : program_(glCreateProgram()) {
    attach(program_, GL_VERTEX_SHADER, vertex);
    attach(program_, GL_FRAGMENT_SHADER, fragment);
    glLinkProgram(program_);
    check(program_, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog, "link");
}

void Shader::use() const { glUseProgram(program_); }
// Gives -1 for a name the linked program does not use, and GL silently ignores setting that.
int Shader::uniform(const char* name) const { return glGetUniformLocation(program_, name); }

void Shader::set(int uniform, float value) { glUniform1f(uniform, value); }
void Shader::set(int uniform, Vec3 value) { glUniform3fv(uniform, 1, &value.x); }
void Shader::set(int uniform, Vec4 value) { glUniform4fv(uniform, 1, &value.x); }
void Shader::set(int uniform, const Mat4& value) { glUniformMatrix4fv(uniform, 1, GL_FALSE, &value[0].x); }

}  // namespace rz
