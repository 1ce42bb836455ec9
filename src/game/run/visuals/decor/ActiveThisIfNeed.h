#pragma once
// Shows a renderer only while a target rests at its parent's origin; switched back on at the end of
// the frame in which the target arrives, so that it never shows a frame early.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace engine {
class GameObject;
class Renderer;
}  // namespace engine

class ActiveThisIfNeed : public engine::Component {
public:
    // The object whose transform is watched.
    engine::Ref<engine::GameObject> target;
    engine::Ref<engine::Renderer> render;

protected:
    void Update() override;

private:
    engine::Routine ShowAtEndOfFrame();
};
