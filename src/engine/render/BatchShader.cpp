/*
 * Builds and selects the GL programs that draw batched triangles. Use looks up the program for a
 * pair of switches, fog and cut-out, has Link build it on first need, makes it current and then
 * sends the fog's colour and shape. Programs stay in the map until the destructor deletes them.
 */
#include "engine/render/BatchShader.h"

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include <numbers>

namespace {

// Positions arrive already in clip space, and uvIn counts texels of the page. A vertex with fogged
// at 0 gets depth 0, which the fragment shader leaves unfogged. The locations must match the
// attributes the batcher declares.
constexpr std::string_view VertexSource = R"(
layout(location = 0) in vec4 position;
layout(location = 1) in vec2 uvIn;
layout(location = 2) in vec4 colorIn;
layout(location = 3) in float fogged;
uniform highp sampler2D page;
out vec2 uv;
out vec4 color;
out float depth;
void main() {
    gl_Position = position;
    uv = uvIn / vec2(textureSize(page, 0));
    color = colorIn;
    depth = position.w * fogged;
})";

// The bias keeps a picture at its full resolution until it is drawn at half its size.
constexpr std::string_view FragmentSource = R"(
precision highp float;
uniform highp sampler2D page;
uniform vec3 fogColor;
uniform vec4 fogShape;
in vec2 uv;
in vec4 color;
in float depth;
out vec4 pixel;
void main() {
    pixel = texture(page, uv, -0.5);
#if CUT_OUT
    if (pixel.a < 0.5) discard;
#endif
    pixel *= color;
#if FOG
    float clarity = clamp(fogShape.x - depth * fogShape.y, 0.0, 1.0) * exp2(-depth * (fogShape.z + depth * fogShape.w));
    pixel.rgb = mix(fogColor * pixel.a, pixel.rgb, depth > 0.0 ? clarity : 1.0);
#endif
})";

void Attach(unsigned program, GLenum stage, const std::string& source) {
    const unsigned shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // This only marks the shader for deletion: GL keeps it while it is attached to the program.
    glDeleteShader(shader);
}

// The terms of the shader's one formula that make it each of the modes.
Vec4 ShapeOf(const Fog& fog) {
    constexpr float Log2E = std::numbers::log2e_v<float>;
    if (fog.mode == FogMode::Linear) {
        const float length = std::max(fog.end - fog.start, 1e-4F);
        // The floor avoids dividing by zero when start and end meet. With start 10 and end 30 the
        // terms are 1.5 and 0.05, so depth 20 gives a clarity of 0.5.
        return {fog.end / length, 1 / length, 0, 0};
    }
    // The shader raises 2 to a power, so log2(e) turns that into a power of e.
    return fog.mode == FogMode::Exponential ? Vec4(1, 0, fog.density * Log2E, 0)
                                            : Vec4(1, 0, 0, fog.density * fog.density * Log2E);
}

} // namespace

BatchShader::~BatchShader() {
    for (const auto& [features, program] : programs) {
        glDeleteProgram(program.id);
    }
}

void BatchShader::Use(const Fog& fog, bool cutOut) {
    Program& program = programs[{fog.enabled, cutOut}];
    // A new map entry has id 0, which GL never gives a program. If Link throws, the entry keeps it
    // and the next call tries again.
    if (program.id == 0) {
        program = Link(fog.enabled, cutOut);
    }
    glUseProgram(program.id);
    if (fog.enabled) {
        const Vec4 shape = ShapeOf(fog);
        glUniform3f(program.fogColor, fog.color.r, fog.color.g, fog.color.b);
        glUniform4f(program.fogShape, shape.x, shape.y, shape.z, shape.w);
    }
}

BatchShader::Program BatchShader::Link(bool fog, bool cutOut) {
    // The version line must come first, so the header goes before either source.
    const std::string header = fmt::format("#version 300 es\n#define FOG {:d}\n#define CUT_OUT {:d}\n", fog, cutOut);
    const unsigned id = glCreateProgram();
    Attach(id, GL_VERTEX_SHADER, header + std::string(VertexSource));
    Attach(id, GL_FRAGMENT_SHADER, header + std::string(FragmentSource));
    glLinkProgram(id);
    int linked = 0;
    glGetProgramiv(id, GL_LINK_STATUS, &linked);
    if (linked == 0) {
        std::array<char, 512> reason{};
        glGetProgramInfoLog(id, reason.size(), nullptr, reason.data());
        // Nothing owns the program yet, so it is deleted before the throw.
        glDeleteProgram(id);
        throw std::runtime_error(fmt::format("The graphics driver refused a shader: {}", reason.data()));
    }
    return {id, glGetUniformLocation(id, "fogColor"), glGetUniformLocation(id, "fogShape")};
}
