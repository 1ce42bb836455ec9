/*
 * Makes GL textures, framebuffers and programs on demand and ties the first two to the context
 * they were made under. Each new context raises a generation number, and records carry the number
 * they were made with, so a name is reused or deleted only while its number is current.
 * PrepareTexture and PrepareRenderTarget reach a texture's record through RecordOf, which swaps a
 * stale record for a blank one, and then compare it with the texture to decide what to allocate or
 * upload. Until ContextCreated has run, these calls return 0 or null.
 */
#include "engine/render/Gl.h"

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Texture.h"

namespace engine::gpu {

namespace {
bool ready = false;
// Becomes 1 with the first context, so a record still at its default 0 does not count as live.
unsigned currentGeneration = 0;
int samples = 1;
GLuint white = 0;
unsigned whiteGeneration = 0;

// What the renderer keeps for one texture.
struct TextureRecord {
    unsigned generation = 0;
    GLuint name = 0;
    // The texture's version() at the last upload; a different number there means the pixels must
    // go up again.
    std::uint64_t version = 0;
    int width = 0, height = 0;  // of the storage made for level 0
    Texture::Filter filter = Texture::Filter::Linear;
    Texture::Wrap wrap = Texture::Wrap::Clamp;
    // Whether the last upload built mip levels, which limits the filters that may be used until
    // the next upload.
    bool mipmaps = false;
    RenderTarget target;  // render targets only
    // A later context may hand out the same numbers again, so deleting a name from an earlier one
    // could destroy an unrelated texture. The target member releases its own names by the same
    // test.
    ~TextureRecord() {
        if (name && Live(generation)) glDeleteTextures(1, &name);
    }
};

// Replacing a stale record runs its destructor, which leaves GL alone because the generation no
// longer matches. The blank record has name 0 and an empty target, so the callers allocate afresh.
TextureRecord& RecordOf(Texture& texture) {
    auto* record = static_cast<TextureRecord*>(texture.gpu.get());
    if (!record || record->generation != currentGeneration) {
        texture.gpu = std::make_shared<TextureRecord>();
        record = static_cast<TextureRecord*>(texture.gpu.get());
        record->generation = currentGeneration;
    }
    return *record;
}

// Acts on the texture bound to the active unit, so bind first. hasMips must be true only when the
// levels exist: a mipmap filter on a texture lacking them makes it incomplete, and it samples as
// black.
void ApplySampling(const Texture& texture, bool hasMips) {
    const bool nearest = texture.filter == Texture::Filter::Nearest;
    const GLint mag = nearest ? GL_NEAREST : GL_LINEAR;
    const GLint min = hasMips ? (nearest ? GL_NEAREST_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR) : mag;
    const GLint wrap = texture.wrap == Texture::Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, min);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mag);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

// Returns 0 with the stage and the driver's log in error; the log is cut to fit 2048 bytes. On
// success error is left untouched.
GLuint Compile(GLenum kind, const std::string& source, std::string& error) {
    const GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        error = std::string(kind == GL_VERTEX_SHADER ? "vertex stage: " : "fragment stage: ") + log;
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}
}  // namespace

bool Ready() { return ready; }
unsigned generation() { return currentGeneration; }

void ContextCreated() {
    ready = true;
    ++currentGeneration;
}

// Deletes nothing, since the names went with the context. Other records need no visit: Live fails
// for them from here on, and the next increment keeps it failing.
void ContextLost() {
    ready = false;
    white = 0;
}

int msaaSamples() { return samples; }
void SetMsaaSamples(int s) { samples = std::max(1, s); }

RenderTarget::~RenderTarget() { Release(); }

// Safe to repeat: zeroed names are ignored by the GL delete calls, and stale names are dropped
// without a GL call. Clearing texture_ also makes the next Ensure allocate.
void RenderTarget::Release() {
    if (Live(generation_)) {
        GLuint fbos[] = {fbo_, msaaFbo_};
        GLuint rbs[] = {depthRb_, msaaColor_, msaaDepth_};
        glDeleteFramebuffers(2, fbos);
        glDeleteRenderbuffers(3, rbs);
        if (texture_) glDeleteTextures(1, &texture_);
    }
    texture_ = fbo_ = depthRb_ = msaaFbo_ = msaaColor_ = msaaDepth_ = 0;
    width_ = height_ = samples_ = 0;
}

// The sampled texture and its framebuffer are made in either case. With 4 samples, msaaFbo_ is
// added with its own colour and depth storage, and drawing goes there until it is resolved.
// Reallocating loses the old pixels, and the call leaves framebuffer 0 bound unless it returns
// early.
bool RenderTarget::Ensure(int width, int height, int wantSamples, bool depth) {
    wantSamples = std::max(1, wantSamples);
    if (Live(generation_) && texture_ && width == width_ && height == height_ && wantSamples == samples_ &&
        depth == depth_) {
        return true;
    }
    Release();
    if (!Ready()) return false;
    // Set before any name is made, so that a Release after a failure below sees them as live and
    // deletes them.
    generation_ = currentGeneration;
    width_ = width;
    height_ = height;
    samples_ = wantSamples;
    depth_ = depth;

    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenFramebuffers(1, &fbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
    // With multisampling the depth buffer belongs to the multisampled framebuffer instead, as that
    // is where drawing happens; this one only receives resolved colour.
    if (depth && samples_ == 1) {
        glGenRenderbuffers(1, &depthRb_);
        glBindRenderbuffer(GL_RENDERBUFFER, depthRb_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthRb_);
    }
    bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (ok && samples_ > 1) {
        glGenFramebuffers(1, &msaaFbo_);
        glBindFramebuffer(GL_FRAMEBUFFER, msaaFbo_);
        glGenRenderbuffers(1, &msaaColor_);
        glBindRenderbuffer(GL_RENDERBUFFER, msaaColor_);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, GL_RGBA8, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, msaaColor_);
        if (depth) {
            glGenRenderbuffers(1, &msaaDepth_);
            glBindRenderbuffer(GL_RENDERBUFFER, msaaDepth_);
            glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, GL_DEPTH_COMPONENT24, width, height);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, msaaDepth_);
        }
        ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!ok) {
        // Logged before Release, which zeroes samples_.
        log::Warn("render target {}x{} with {} samples is not supported", width, height, samples_);
        Release();
    }
    return ok;
}

void RenderTarget::BindForDrawing() const { glBindFramebuffer(GL_FRAMEBUFFER, msaaFbo_ ? msaaFbo_ : fbo_); }

// Call it after drawing and before sampling the texture, which otherwise still holds the previous
// resolve. Without a multisampled twin the drawing went straight into the texture. Framebuffer 0
// is bound after a copy, but the binding is untouched on the early return.
void RenderTarget::Resolve() const {
    if (!msaaFbo_) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, msaaFbo_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, fbo_);
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Reads the multisampled pixels directly, so no Resolve is needed first, and the target's own
// texture is not updated. The destination stays bound for whatever is drawn next.
void RenderTarget::BlitTo(GLuint framebuffer) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, msaaFbo_ ? msaaFbo_ : fbo_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
}

// On success the texture is left bound to the active unit, so the caller selects the unit first. A
// result of 0 may still leave a binding behind.
GLuint PrepareTexture(Texture& texture) {
    if (!Ready()) return 0;
    if (texture.isRenderTarget()) {
        // A target made here, on its first use as a picture, binds its own framebuffer: the draw
        // that asked must go on into the one it had.
        GLint drawing = 0;
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &drawing);
        RenderTarget* target = PrepareRenderTarget(texture);
        glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(drawing));
        if (!target) return 0;
        glBindTexture(GL_TEXTURE_2D, target->texture());
        ApplySampling(texture, false);
        return target->texture();
    }
    TextureRecord& record = RecordOf(texture);
    const bool fresh = record.name == 0;
    if (fresh) glGenTextures(1, &record.name);
    glBindTexture(GL_TEXTURE_2D, record.name);
    if (fresh || record.version != texture.version()) {
        const auto& pixels = texture.pixels();
        // Four bytes per pixel are required, so a 2x2 texture needs exactly 16; with fewer, GL
        // would read past the end of the vector.
        if (pixels.size() != static_cast<size_t>(texture.width()) * static_cast<size_t>(texture.height()) * 4) {
            return 0;
        }
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        if (fresh || record.width != texture.width() || record.height != texture.height()) {
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width(), texture.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                         pixels.data());
            record.width = texture.width();
            record.height = texture.height();
        } else {
            // New pixels go into the storage already made: specifying it anew makes the driver
            // allocate again, and wait for or copy what earlier draws still read.
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, texture.width(), texture.height(), GL_RGBA, GL_UNSIGNED_BYTE,
                            pixels.data());
        }
        // Mip levels are derived from level 0, so they are rebuilt after every upload or they
        // would show the old picture.
        if (texture.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
        record.version = texture.version();
        ApplySampling(texture, texture.mipmaps);
        record.filter = texture.filter;
        record.wrap = texture.wrap;
        record.mipmaps = texture.mipmaps;
    } else if (record.filter != texture.filter || record.wrap != texture.wrap) {
        // Uses the recorded mipmaps flag, not the texture's current one, because it tells which
        // levels were built at the last upload.
        ApplySampling(texture, record.mipmaps);
        record.filter = texture.filter;
        record.wrap = texture.wrap;
    }
    return record.name;
}

// The pointer refers into the texture's record, so it lasts only until that record is replaced or
// destroyed.
RenderTarget* PrepareRenderTarget(Texture& texture) {
    if (!Ready() || !texture.isRenderTarget()) return nullptr;
    TextureRecord& record = RecordOf(texture);
    // An antiAliasing of 0 or less means the global setting, which is also the ceiling: with
    // msaaSamples() at 4, a request for 8 gives 4, 2 gives 2 and 0 gives 4.
    const int wanted = texture.antiAliasing > 0 ? texture.antiAliasing : msaaSamples();
    if (!record.target.Ensure(texture.width(), texture.height(), std::min(wanted, msaaSamples()),
                              texture.depthBuffer)) {
        return nullptr;
    }
    return &record.target;
}

// Binds the texture to the active unit only when it creates it; a cached name comes back unbound,
// so callers bind it themselves.
GLuint WhiteTexture() {
    if (!Ready()) return 0;
    if (white && whiteGeneration == currentGeneration) return white;
    const std::uint8_t pixel[4] = {255, 255, 255, 255};
    glGenTextures(1, &white);
    glBindTexture(GL_TEXTURE_2D, white);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    whiteGeneration = currentGeneration;
    return white;
}

GLuint LinkProgram(const std::string& vertex, const std::string& fragment, std::string& error) {
    const GLuint vs = Compile(GL_VERTEX_SHADER, vertex, error);
    if (!vs) return 0;
    const GLuint fs = Compile(GL_FRAGMENT_SHADER, fragment, error);
    if (!fs) {
        glDeleteShader(vs);
        return 0;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    // Locations take effect at link time, so they are set before glLinkProgram. They must match
    // the attribute indices that MeshBuffers::Upload enables, which lets any mesh be drawn with
    // any program.
    glBindAttribLocation(program, 0, "aPosition");
    glBindAttribLocation(program, 1, "aNormal");
    glBindAttribLocation(program, 2, "aUv");
    glBindAttribLocation(program, 3, "aColor");
    glLinkProgram(program);
    // The shaders are only flagged here; GL frees them once the program they are attached to is
    // deleted.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetProgramInfoLog(program, sizeof log, nullptr, log);
        error = std::string("link: ") + log;
        glDeleteProgram(program);
        return 0;
    }
    return program;
}

}  // namespace engine::gpu
