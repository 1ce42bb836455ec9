/*
 * Adds a glow to a framebuffer in a chain of full-screen draws. Apply builds the programs on first
 * use, filters the bright parts of the source into a half-size buffer, blurs them there, carries
 * them on to a quarter-size buffer, and adds both to the target. Each size has a second buffer to
 * swap with, since a blur pass cannot read the texture it writes. Pass relies on the GL state and
 * vertex array that Apply sets first.
 */
#include "engine/render/Bloom.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"

namespace engine::gpu {

namespace {
// One triangle that covers the screen, from the vertex index alone.
const char* const kVertex = R"(#version 300 es
out vec2 vUv;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vUv = p;
    gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";
// The soft knee eases the cut-off in. With threshold 1 and knee 0.5, uCurve is (0.5, 1, 0.5):
// brightness 1 gives 0.5 * 0.5 * 0.5 = 0.125, and at 1.5 the curve gives 0.5, just what brightness
// - threshold gives, so the two join without a step.
const char* const kPrefilter = R"(#version 300 es
precision mediump float;
in vec2 vUv;
uniform sampler2D uInput;
uniform vec2 uTexel;
uniform vec3 uCurve;  // threshold - knee, knee * 2, 0.25 / knee
uniform float uThreshold;
out vec4 fragColor;
void main() {
    // Four bilinear taps average a 4x4 block: a smooth half-size copy.
    vec3 c = texture(uInput, vUv + uTexel * vec2(-1.0, -1.0)).rgb + texture(uInput, vUv + uTexel * vec2(1.0, -1.0)).rgb +
             texture(uInput, vUv + uTexel * vec2(-1.0, 1.0)).rgb + texture(uInput, vUv + uTexel * vec2(1.0, 1.0)).rgb;
    c *= 0.25;
    float brightness = max(c.r, max(c.g, c.b));
    float soft = clamp(brightness - uCurve.x, 0.0, uCurve.y);
    soft = soft * soft * uCurve.z;
    float contribution = max(soft, brightness - uThreshold) / max(brightness, 1e-4);
    fragColor = vec4(c * contribution, 1.0);
}
)";
// Each outer tap falls between two texels, so that bilinear filtering weighs both in one read. The
// weights add up to 1, which keeps the overall brightness.
const char* const kBlur = R"(#version 300 es
precision mediump float;
in vec2 vUv;
uniform sampler2D uInput;
uniform vec2 uTexel;
out vec4 fragColor;
void main() {
    // Nine Gaussian taps folded into five bilinear ones.
    vec3 c = texture(uInput, vUv).rgb * 0.2270270;
    c += texture(uInput, vUv + uTexel * 1.3846154).rgb * 0.3162162;
    c += texture(uInput, vUv - uTexel * 1.3846154).rgb * 0.3162162;
    c += texture(uInput, vUv + uTexel * 3.2307692).rgb * 0.0702703;
    c += texture(uInput, vUv - uTexel * 3.2307692).rgb * 0.0702703;
    fragColor = vec4(c, 1.0);
}
)";
// Alpha 0 under additive blending leaves the target's alpha as it was.
const char* const kComposite = R"(#version 300 es
precision mediump float;
in vec2 vUv;
uniform sampler2D uHalf;
uniform sampler2D uQuarter;
uniform float uIntensity;
out vec4 fragColor;
void main() {
    vec3 c = texture(uHalf, vUv).rgb * 0.6 + texture(uQuarter, vUv).rgb * 0.8;
    fragColor = vec4(c * uIntensity, 0.0);
}
)";
}  // namespace

Bloom::~Bloom() {
    // GL names mean something only in the context that made them, so they are not deleted once
    // that generation is gone.
    if (vao_ && Live(generation_)) {
        glDeleteProgram(prefilter_);
        glDeleteProgram(blur_);
        glDeleteProgram(composite_);
        glDeleteVertexArrays(1, &vao_);
    }
}

GLuint Bloom::Program(const char* fragment) {
    std::string error;
    const GLuint p = LinkProgram(kVertex, fragment, error);
    if (!p) log::Error("a bloom shader does not compile: {}", error);
    return p;
}

bool Bloom::Prepare() {
    // vao_ marks that a build was tried: a program that failed is not linked again until the
    // context generation changes, and Apply does nothing meanwhile.
    if (vao_ && Live(generation_)) return prefilter_ && blur_ && composite_;
    generation_ = generation();
    prefilter_ = Program(kPrefilter);
    blur_ = Program(kBlur);
    composite_ = Program(kComposite);
    glGenVertexArrays(1, &vao_);
    return prefilter_ && blur_ && composite_;
}

// dx and dy are the sampling step in texture coordinates of the input. Uniforms stay with their
// program, so those set before the call still hold here.
void Bloom::Pass(GLuint program, GLuint input, RenderTarget& output, float dx, float dy) {
    output.BindForDrawing();
    glViewport(0, 0, output.width(), output.height());
    glUseProgram(program);
    glUniform1i(glGetUniformLocation(program, "uInput"), 0);
    glUniform2f(glGetUniformLocation(program, "uTexel"), dx, dy);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, input);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

void Bloom::Apply(GLuint source, GLuint target, int width, int height, const BloomSettings& s) {
    if (!Prepare()) return;
    const int hw = std::max(1, width / 2), hh = std::max(1, height / 2);
    const int qw = std::max(1, width / 4), qh = std::max(1, height / 4);
    if (!half_.Ensure(hw, hh, 1, false) || !halfSwap_.Ensure(hw, hh, 1, false) || !quarter_.Ensure(qw, qh, 1, false) ||
        !quarterSwap_.Ensure(qw, qh, 1, false)) {
        return;
    }
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_FALSE);
    glBindVertexArray(vao_);

    // The floor keeps 0.25 / knee finite when softKnee or threshold is 0.
    const float knee = std::max(s.threshold * s.softKnee, 1e-4f);
    glUseProgram(prefilter_);
    glUniform3f(glGetUniformLocation(prefilter_, "uCurve"), s.threshold - knee, knee * 2, 0.25f / knee);
    glUniform1f(glGetUniformLocation(prefilter_, "uThreshold"), s.threshold);
    // A step of one source texel puts each tap on a corner shared by four texels.
    Pass(prefilter_, source, half_, 1.0f / static_cast<float>(width), 1.0f / static_cast<float>(height));

    const float r = std::max(0.1f, s.radius);
    Pass(blur_, half_.texture(), halfSwap_, r / static_cast<float>(hw), 0);
    // Across, then down: the finished blur ends in half_ again, where the quarter pass and the
    // composite read it.
    Pass(blur_, halfSwap_.texture(), half_, 0, r / static_cast<float>(hh));
    // The quarter copy starts from the blurred half: a wider, softer halo.
    Pass(blur_, half_.texture(), quarter_, 0.5f * r / static_cast<float>(hw), 0);
    // A quarter-size texel is twice as wide as a half-size one, so the same radius reaches twice
    // as far.
    Pass(blur_, quarter_.texture(), quarterSwap_, r / static_cast<float>(qw), 0);
    Pass(blur_, quarterSwap_.texture(), quarter_, 0, r / static_cast<float>(qh));

    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glViewport(0, 0, width, height);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE);
    glUseProgram(composite_);
    glUniform1i(glGetUniformLocation(composite_, "uHalf"), 0);
    glUniform1i(glGetUniformLocation(composite_, "uQuarter"), 1);
    glUniform1f(glGetUniformLocation(composite_, "uIntensity"), s.intensity);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, half_.texture());
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, quarter_.texture());
    glDrawArrays(GL_TRIANGLES, 0, 3);
    // Unit 0 is made active again for code that binds a texture without choosing a unit.
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(0);
}

}  // namespace engine::gpu
