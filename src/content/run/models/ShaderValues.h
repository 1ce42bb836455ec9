#pragma once
// The property values the run's shaders declare their defaults with.

#include "engine/render/Shader.h"

namespace content::run::shaders {

inline engine::PropertyValue Number(float v) {
    return {engine::PropertyValue::Kind::Float, engine::Vec4(v, 0, 0, 0), nullptr};
}
inline engine::PropertyValue Whole(int v) {
    return {engine::PropertyValue::Kind::Int, engine::Vec4(static_cast<float>(v), 0, 0, 0), nullptr};
}
inline engine::PropertyValue Colour(engine::Color c) {
    return {engine::PropertyValue::Kind::Color, engine::Vec4(c.r, c.g, c.b, c.a), nullptr};
}

}  // namespace content::run::shaders
