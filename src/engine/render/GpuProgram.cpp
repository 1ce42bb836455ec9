/*
 * Links a shader's program once per context, finds the uniforms that materials feed, and fills
 * them before a draw. PrepareProgram stores the result in the shader, FindSlots lists the material
 * uniforms, and ApplyMaterial walks that list. ApplyMaterial sets uniforms on whichever program is
 * current, so the caller must have that program in use.
 */
#include "engine/render/GpuProgram.h"

#include <cstring>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/ShaderLibrary.h"
#include "engine/render/Texture.h"

namespace engine::gpu {

Program::~Program() {
    if (name && Live(generation)) glDeleteProgram(name);
}

Program* PrepareProgram(Shader& shader) {
    if (!Ready()) return nullptr;
    auto* record = static_cast<Program*>(shader.gpu.get());
    // Failures are remembered too, so a broken shader is compiled and logged once per context
    // instead of at each call.
    if (record && record->generation == generation()) return record->failed ? nullptr : record;

    auto fresh = std::make_shared<Program>();
    fresh->generation = generation();
    std::string error;
    fresh->name =
        LinkProgram(shader_library::VertexSource(), shader_library::FragmentPrelude() + shader.fragmentSource(), error);
    shader.gpu = fresh;
    Program& p = *fresh;
    if (!p.name) {
        p.failed = true;
        shader.compileError = error;
        log::Error("shader {} does not compile: {}", shader.name(), error);
        return nullptr;
    }
    shader.compileError.clear();
    // FindSlots sets sampler uniforms, and glUniform1i writes to the current program, so it must
    // be this one.
    glUseProgram(p.name);
    // A uniform the linked program does not use yields -1, which the glUniform calls silently
    // ignore.
    p.model = glGetUniformLocation(p.name, "uModel");
    p.normalMatrix = glGetUniformLocation(p.name, "uNormalMatrix");
    p.viewProj = glGetUniformLocation(p.name, "uViewProj");
    p.cameraPos = glGetUniformLocation(p.name, "uCameraPos");
    p.lightDir = glGetUniformLocation(p.name, "uLightDir");
    p.lightColor = glGetUniformLocation(p.name, "uLightColor");
    p.ambientSky = glGetUniformLocation(p.name, "uAmbientSky");
    p.ambientGround = glGetUniformLocation(p.name, "uAmbientGround");
    p.fogColor = glGetUniformLocation(p.name, "uFogColor");
    p.fogRange = glGetUniformLocation(p.name, "uFogRange");
    p.time = glGetUniformLocation(p.name, "uTime");

    FindSlots(p);
    return &p;
}

// Expects p to be linked and in use, with slots empty, since it appends. Samplers get units in the
// order GL lists them, the first 0 and the next 1, and these stay fixed for the program's life.
void FindSlots(Program& p) {
    GLint count = 0;
    glGetProgramiv(p.name, GL_ACTIVE_UNIFORMS, &count);
    int unit = 0;
    for (GLint i = 0; i < count; ++i) {
        char uniformName[128] = {};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(p.name, static_cast<GLuint>(i), sizeof uniformName, nullptr, &size, &type, uniformName);
        // The renderer's own uniforms start with "u" and a capital; the rest are material properties.
        if (uniformName[0] == 'u' && uniformName[1] >= 'A' && uniformName[1] <= 'Z') continue;
        if (std::strncmp(uniformName, "gl_", 3) == 0) continue;
        Program::Slot slot;
        slot.property = Material::PropertyToId(uniformName);
        slot.location = glGetUniformLocation(p.name, uniformName);
        slot.type = type;
        if (type == GL_SAMPLER_2D) {
            slot.unit = unit++;
            glUniform1i(slot.location, slot.unit);
        }
        p.slots.push_back(slot);
    }
}

// Plain values persist in the program between draws, so they are sent only when the version
// differs from the last one applied.
void ApplyMaterial(Program& program, const Material& material) {
    const bool upload = program.materialVersion != material.version();
    for (const Program::Slot& slot : program.slots) {
        const PropertyValue* value = material.Resolve(slot.property);
        if (slot.type == GL_SAMPLER_2D) {
            // Textures bind on every draw: other programs may have used the units since.
            glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(slot.unit));
            GLuint name = value && value->texture ? PrepareTexture(*value->texture) : 0;
            // Binding again is needed: PrepareTexture can fail with its own texture bound, and a
            // cached white texture comes back unbound.
            glBindTexture(GL_TEXTURE_2D, name ? name : WhiteTexture());
            continue;
        }
        if (!upload) continue;
        // A property with no value is sent as zero, so that the one left by the previous material
        // does not show through.
        const Vec4 v = value ? value->value : Vec4(0.0f);
        switch (slot.type) {
            case GL_FLOAT: glUniform1f(slot.location, v.x); break;
            case GL_FLOAT_VEC2: glUniform2f(slot.location, v.x, v.y); break;
            case GL_FLOAT_VEC3: glUniform3f(slot.location, v.x, v.y, v.z); break;
            case GL_FLOAT_VEC4: glUniform4f(slot.location, v.x, v.y, v.z, v.w); break;
            case GL_INT:
            // Integers are carried as floats and truncated, so 2.7 arrives as 2.
            case GL_BOOL: glUniform1i(slot.location, static_cast<GLint>(v.x)); break;
            default: break;
        }
    }
    program.materialVersion = material.version();
    glActiveTexture(GL_TEXTURE0);
}

}  // namespace engine::gpu
