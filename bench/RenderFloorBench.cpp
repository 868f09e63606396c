// What this machine's GL can do without the engine. Other drawing figures are ratios to it.

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/host/Window.h"

namespace gorath {
namespace {

constexpr int width = 1280;
constexpr int height = 720;
// 400 balls of 150 triangles fill the picture, and 300 quads of 64 pixels lie over them.
constexpr int ballColumns = 25;
constexpr int ballRows = 16;
constexpr int ballSides = 15;
constexpr int ballBands = 5;
constexpr int quadColumns = 20;
constexpr int quadRows = 15;
constexpr int quadPixels = 64;

// `place` holds the centre in clip space and the half extents. Halving z keeps a ball's depth
// within -0.5 to 0.5, so neither depth plane cuts it.
constexpr const char* placeVertex = R"(
    layout(location = 0) in vec3 corner;
    uniform vec4 place;
    out vec3 local;
    void main() {
        local = corner;
        gl_Position = vec4(place.xy + corner.xy * place.zw, corner.z * 0.5, 1.0);
    })";
// A ball has radius 1 about the origin, so its position serves as its normal. Normalizing makes up
// for interpolation across flat triangles, which passes inside the sphere.
constexpr const char* litFragment = R"(
    in vec3 local;
    out vec4 color;
    void main() {
        float key = max(dot(normalize(local), vec3(-0.4, 0.7, -0.6)), 0.0);
        color = vec4(vec3(0.5, 0.8, 0.4) * (0.4 + 0.6 * key), 1.0);
    })";
constexpr const char* texturedFragment = R"(
    uniform sampler2D picture;
    in vec3 local;
    out vec4 color;
    void main() { color = texture(picture, local.xy * 0.5 + 0.5); })";

// Compile and link results are not read here. Using a program that failed to link raises a GL
// error, which RenderFloor looks for after its first frame.
GLuint Link(const char* vertex, const char* fragment) {
    const GLuint program = glCreateProgram();
    for (const GLenum kind : {GL_VERTEX_SHADER, GL_FRAGMENT_SHADER}) {
        // GLSL ES 3.00 wants `#version` at the very start, so it goes in as a part of its own
        // ahead of the shader's text.
        const char* parts[] = {"#version 300 es\nprecision highp float;\n",
                               kind == GL_VERTEX_SHADER ? vertex : fragment};
        const GLuint stage = glCreateShader(kind);
        glShaderSource(stage, 2, parts, nullptr);
        glCompileShader(stage);
        glAttachShader(program, stage);
    }
    glLinkProgram(program);
    return program;
}

/// A sheet of `columns` by `rows` quads, drawn many times. Its GL objects go with the context.
class Shape {
public:
    // `cornerAt` turns u and v, each from 0 to 1, into the three floats that the vertex attribute
    // expects.
    Shape(int columns, int rows, const char* fragment, auto cornerAt)
        : program(Link(placeVertex, fragment)), place(glGetUniformLocation(program, "place")) {
        std::vector<float> corners;
        std::vector<GLuint> indices;
        for (int y = 0; y <= rows; ++y) {
            for (int x = 0; x <= columns; ++x) {
                const std::vector<float> corner = cornerAt(float(x) / columns, float(y) / rows);
                corners.insert(corners.end(), corner.begin(), corner.end());
                // `a` and `b` are the same column in adjoining rows. With 15 columns, x = 2 and y
                // = 1 give a = 18 and b = 34, so the triangles are 18, 19, 34 and 34, 19, 35.
                const GLuint a = y * (columns + 1) + x;
                const GLuint b = a + columns + 1;
                if (x < columns && y < rows)
                    indices.insert(indices.end(), {a, a + 1, b, b, a + 1, b + 1});
            }
        }
        indexCount = GLsizei(indices.size());
        glGenVertexArrays(1, &layout);
        // Bound before the uploads, because the vertex array records the index buffer and, at
        // glVertexAttribPointer, the vertex buffer bound at that moment.
        glBindVertexArray(layout);
        Upload(GL_ARRAY_BUFFER, corners);
        Upload(GL_ELEMENT_ARRAY_BUFFER, indices);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 0, nullptr);
    }

    void DrawGrid(int columns, int rows, float pixels) const {
        glUseProgram(program);
        glBindVertexArray(layout);
        for (int i = 0; i < columns * rows; ++i) {
            // Centres sit in the middle of their cells: with 20 columns, i = 21 gives x = 3 / 20 -
            // 1 = -0.85. Clip space is 2 wide, so a half extent of 64 / 1280 covers 64 pixels.
            glUniform4f(place, float(i % columns * 2 + 1) / float(columns) - 1,
                        float(i / columns * 2 + 1) / float(rows) - 1, pixels / width,
                        pixels / height);
            glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, nullptr);
        }
    }

private:
    template <class T>
    static void Upload(GLenum target, const std::vector<T>& data) {
        GLuint buffer = 0;
        glGenBuffers(1, &buffer);
        glBindBuffer(target, buffer);
        glBufferData(target, GLsizeiptr(data.size() * sizeof(T)), data.data(), GL_STATIC_DRAW);
    }

    GLuint program;
    GLint place;
    GLuint layout = 0;
    GLsizei indexCount = 0;
};

// u runs round the y axis and v from -81 to 81 degrees. Stopping short of the poles keeps
// triangles in the end rows from collapsing to nothing.
std::vector<float> OnBall(float u, float v) {
    const float turn = u * 2 * std::numbers::pi_v<float>;
    const float rise = (v - 0.5f) * 0.9f * std::numbers::pi_v<float>;
    return {std::cos(turn) * std::cos(rise), std::sin(rise), std::sin(turn) * std::cos(rise)};
}

std::vector<float> OnQuad(float u, float v) {
    return {u * 2 - 1, v * 2 - 1, 0};
}

void BindTarget() {
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    for (const GLenum attachment : {GL_COLOR_ATTACHMENT0, GL_DEPTH_ATTACHMENT}) {
        GLuint buffer = 0;
        glGenRenderbuffers(1, &buffer);
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        const GLenum format = attachment == GL_DEPTH_ATTACHMENT ? GL_DEPTH_COMPONENT24 : GL_RGBA8;
        glRenderbufferStorage(GL_RENDERBUFFER, format, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    }
    // The viewport does not follow the framebuffer, so it is set to match.
    glViewport(0, 0, width, height);
}

// An alpha of 128 out of 255 is about half, so blending mixes each quad with what lies under it.
void BindHalfClearTexture() {
    const std::vector<GLubyte> texels(quadPixels * quadPixels * 4, 128);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, quadPixels, quadPixels, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 texels.data());
    // The default filter reads mipmaps, and with level 0 alone the texture would be incomplete and
    // sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
}

void RenderFloor(benchmark::State& state) {
    const Window window({.width = 16, .height = 16, .offscreen = true});
    BindTarget();
    BindHalfClearTexture();
    const Shape ball(ballSides, ballBands, litFragment, OnBall);
    const Shape quad(1, 1, texturedFragment, OnQuad);
    // Drops the far half of each ball. The quads wind counterclockwise and stay.
    glEnable(GL_CULL_FACE);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);

    const auto drawFrame = [&] {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glEnable(GL_DEPTH_TEST);
        glDisable(GL_BLEND);
        ball.DrawGrid(ballColumns, ballRows, quadPixels);
        glDisable(GL_DEPTH_TEST);
        glEnable(GL_BLEND);
        quad.DrawGrid(quadColumns, quadRows, quadPixels);
        // Waits for the drawing itself, so the time covers more than handing over the commands.
        glFinish();
    };
    drawFrame();  // The driver compiles on first use.
    // GL keeps an error until it is read, so this covers the set-up as well.
    if (glGetError() != GL_NO_ERROR) return state.SkipWithError("GL refused the frame");
    for (auto _ : state) drawFrame();
}
BENCHMARK(RenderFloor)
    ->Name("Render/Floor")
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace gorath
