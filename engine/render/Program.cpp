/*
 * Builds the shader program and describes the layout of `Vertex` to it. The two functions share
 * fixed attribute slots, so vertices can be set up without asking the program where its attributes
 * are. The program must be in use, with its `view` uniform set, before anything is drawn.
 */
#include "engine/render/Program.h"

#include <GLES2/gl2.h>

#include <utility>

#include "engine/render/Renderer.h"

namespace engine {
namespace {

enum Attribute : GLuint { kPosition, kUv, kColor };

// `view` holds a scale in xy and an offset in zw. For a space 1024 wide they are 2 / 1024 and -1,
// so x = 512 lands at 0, the middle.
constexpr const char* kVertexShader = R"(
    uniform vec4 view;
    attribute vec2 position;
    attribute vec2 uv;
    attribute vec4 color;
    varying vec2 texel;
    varying vec4 tint;
    void main() {
        gl_Position = vec4(position * view.xy + view.zw, 0.0, 1.0);
        texel = uv;
        tint = color;
    })";

// Medium precision is too coarse for the texels of a large picture, and slower in software.
constexpr const char* kFragmentShader = R"(
    #ifdef GL_FRAGMENT_PRECISION_HIGH
    precision highp float;
    precision highp sampler2D;
    #else
    precision mediump float;
    #endif
    uniform sampler2D picture;
    varying vec2 texel;
    varying vec4 tint;
    void main() { gl_FragColor = texture2D(picture, texel) * tint; })";

}  // namespace

unsigned makeTriangleProgram() {
    const GLuint program = glCreateProgram();
    for (const auto& [kind, source] :
         {std::pair{GL_VERTEX_SHADER, kVertexShader}, std::pair{GL_FRAGMENT_SHADER, kFragmentShader}}) {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
        // Only marks the shader: GL keeps it for as long as it is attached to the program.
        glDeleteShader(shader);
    }
    // Slots take effect at linking, so they are bound before it.
    glBindAttribLocation(program, kPosition, "position");
    glBindAttribLocation(program, kUv, "uv");
    glBindAttribLocation(program, kColor, "color");
    glLinkProgram(program);
    return program;
}

// `vertices` must not be empty. GL is given addresses in the caller's memory, so no array buffer
// may be bound and the vertices must stay in place until they are drawn.
void useVertices(std::span<const Vertex> vertices) {
    const Vertex& first = vertices.front();
    glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.position);
    glVertexAttribPointer(kUv, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.uv);
    // Normalised, so a byte of 255 reaches the shader as 1.0.
    glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &first.color);
    for (const GLuint attribute : {kPosition, kUv, kColor}) glEnableVertexAttribArray(attribute);
}

}  // namespace engine
