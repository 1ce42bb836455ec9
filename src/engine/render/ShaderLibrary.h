#pragma once
// The sources every shader shares. A fragment body written for Shader::Create sees:
//
//   in vec3 vWorldPos; in vec3 vNormal; in vec2 vUv; in vec4 vColor;   (vertex colour, straight alpha)
//   uniform vec3 uCameraPos; uniform float uTime;                       (scaled seconds)
//   vec3 Lighting(vec3 albedo, vec3 normal, float smoothness, vec3 rimColor);  vec3 ToneMap(vec3 colour);
//   vec3 Fog(vec3 colour);  float FogAmount();
//   out vec4 fragColor;                                                 (premultiplied alpha)

#include <string>

namespace engine::shader_library {

const std::string& VertexSource();
const std::string& FragmentPrelude();

extern const char* const kLit;
extern const char* const kUnlit;
extern const char* const kTransparent;
extern const char* const kAdditive;
extern const char* const kShadow;

}  // namespace engine::shader_library
