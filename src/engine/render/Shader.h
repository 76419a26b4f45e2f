#pragma once

#include <string_view>

#include "engine/core/Math.h"

namespace rz {

/// A GLSL ES 3.00 program; the version and precision lines are added here. It lives as long as the graphics
/// context, which is made once a run, so a shader is a function-local static of the code that draws with it.
class Shader {
public:
    Shader(std::string_view vertex, std::string_view fragment);

    void use() const;
    int uniform(const char* name) const;

    /// On the shader in use.
    static void set(int uniform, float value);
    static void set(int uniform, Vec3 value);
    static void set(int uniform, Vec4 value);
    static void set(int uniform, const Mat4& value);

private:
    unsigned program_;
};

}  // namespace rz
