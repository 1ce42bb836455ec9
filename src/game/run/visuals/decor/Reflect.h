#pragma once
// A planar mirror: before a camera draws the object, a second camera draws the scene reflected
// through the object's up plane into a half-size texture that the object's material shows.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"

namespace engine {
class Camera;
class GameObject;
class Material;
class Texture;
}  // namespace engine

class Reflect : public engine::Component, public engine::RenderListener {
public:
    // Made at start when none is given.
    engine::Ref<engine::Camera> m_refCamera;
    // Lifts the mirror plane along its normal, world units.
    float m_clipPlaneOffset = 0.0f;
    // The object whose up direction is the mirror's normal.
    engine::Ref<engine::GameObject> m_panel;
    std::shared_ptr<engine::Material> m_refMat;
    std::shared_ptr<engine::Texture> m_reflTex;

    void OnWillRenderObject(engine::Camera& camera) override;
    void RenderRefection(engine::Camera& camera);

    // Reflection through the plane (normal xyz, d) with n · x + d = 0.
    static void CalculateReflectionMatrix(engine::Mat4& reflectionMat, const engine::Vec4& plane);
    // The plane through pos with the given normal, in the camera's view space, facing sideSign.
    engine::Vec4 CameraSpacePlane(const engine::Camera& cam, const engine::Vec3& pos, const engine::Vec3& normal,
                                  float sideSign) const;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // Guards against a mirror seen by its own reflection camera.
    bool rendering_ = false;
    // The camera made at start, when none was given.
    engine::Ref<engine::GameObject> ownCamera_;
};
