/*
 * Writes the mask to the mirror's camera each late update, and does nothing while the object has
 * no Reflect or the Reflect has no camera.
 */
#include "content/run/parts/MirrorLayers.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/run/visuals/decor/Reflect.h"

namespace content::run {

void MirrorLayers::LateUpdate() {
    auto* mirror = GetComponent<Reflect>();
    if (mirror && mirror->m_refCamera) mirror->m_refCamera->cullingMask = mask;
}

}  // namespace content::run
