#pragma once
// A billboard: turns to the main camera just before any camera draws it.

#include "engine/core/Component.h"
#include "engine/render/Renderer.h"

class LookAtCamera : public engine::Component, public engine::RenderListener {
public:
    void OnWillRenderObject(engine::Camera& camera) override;
};
