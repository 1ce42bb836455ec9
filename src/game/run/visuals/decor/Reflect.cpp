/*
 * Renders a mirror image each time another camera is about to draw this object. Start prepares the
 * reflection camera and its texture; OnWillRenderObject filters out nested calls and passes the
 * viewing camera to RenderRefection. That builds a mirrored view, clips it at the mirror plane,
 * renders it and gives the texture to the material. The view matrix must be set before the clip
 * plane is computed, because the plane is expressed in that view.
 */
#include "game/run/visuals/decor/Reflect.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Layers.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

using engine::Mat4;
using engine::Vec3;
using engine::Vec4;

void Reflect::Start() {
    m_panel = gameObject();
    engine::Camera* main = engine::Camera::main();
    if (!m_refCamera) {
        if (!main) {
            engine::log::Warn("Reflect: no main camera to mirror.");
            // m_refCamera stays empty here, so OnWillRenderObject does nothing from then on.
            return;
        }
        auto& object = engine::GameObject::Create("reflCamera");
        auto& camera = object.AddComponent<engine::Camera>();
        camera.CopyFrom(*main);
        // Drawn only when asked, from RenderRefection.
        camera.SetEnabled(false);
        camera.clearFlags = engine::Camera::ClearFlags::SolidColor;
        camera.backgroundColor = engine::Color{0.0f, 0.0f, 0.0f, 0.0f};
        const int water = engine::Layers::NameToLayer("Water");
        // A negative layer means the name is unknown, and shifting by it would be undefined; all
        // layers are drawn then. Layer 4, for example, would clear bit 4 only.
        camera.cullingMask = water < 0 ? ~0u : ~(1u << water);
        m_refCamera = camera;
        // Records ownership: a camera supplied from outside is never entered here, so OnDestroy
        // leaves it alone.
        ownCamera_ = object;
    }
    if (auto* renderer = GetComponent<engine::Renderer>()) m_refMat = renderer->sharedMaterial();
    const int width = main ? main->pixelWidth() : m_refCamera->pixelWidth();
    const int height = main ? main->pixelHeight() : m_refCamera->pixelHeight();
    // Half of 1920 x 1080 gives 960 x 540; the lower bound of 1 keeps a tiny view from asking for
    // an empty texture.
    m_reflTex =
        engine::Texture::RenderTarget(std::max(1, static_cast<int>(std::floor(static_cast<float>(width) * 0.5f))),
                                      std::max(1, static_cast<int>(std::floor(static_cast<float>(height) * 0.5f))));
    m_reflTex->depthBuffer = true;
    m_reflTex->name = "reflTex";
    m_refCamera->targetTexture = m_reflTex;
}

void Reflect::OnDestroy() {
    // The camera made here draws into this mirror's texture only.
    if (ownCamera_) engine::Destroy(ownCamera_.Get());
}

void Reflect::OnWillRenderObject(engine::Camera& camera) {
    // The reflection camera draws the scene without this mirror, but another mirror in view would
    // ask again from inside its draw.
    if (rendering_ || !m_refCamera || !m_panel || &camera == m_refCamera.Get()) return;
    rendering_ = true;
    RenderRefection(camera);
    rendering_ = false;
}

void Reflect::RenderRefection(engine::Camera& camera) {
    if (!m_refCamera || !m_panel) return;
    engine::Camera& refl = *m_refCamera;
    const Vec3 n = m_panel->transform().up();
    const Vec3 p = transform().position();
    // Solves n · x + d = 0 for the lifted plane. With n = (0, 1, 0), height 2 and offset 0.1, d is
    // -2.1, which is the plane y = 2.1.
    const float d = -glm::dot(n, p) - m_clipPlaneOffset;

    Mat4 reflection(1.0f);
    CalculateReflectionMatrix(reflection, Vec4(n, d));
    const Vec3 oldPos = camera.transform().position();
    const Vec3 newPos = Vec3(reflection * Vec4(oldPos, 1.0f));
    // Read right to left: world points are mirrored first, then seen through the viewing camera.
    refl.SetWorldToCameraMatrix(camera.worldToCameraMatrix() * reflection);

    const Vec4 clip = CameraSpacePlane(refl, p, n, 1.0f);
    // Tilts the near plane onto the mirror, so that things behind the mirror do not appear in the
    // reflection.
    refl.SetProjectionMatrix(camera.CalculateObliqueMatrix(clip));
    refl.SetCullingMatrix(camera.projectionMatrix() * camera.worldToCameraMatrix());

    const bool culling = engine::Camera::invertCulling;
    // Mirroring reverses the winding of triangles, so front faces would be culled without this.
    // The former value is restored after the draw, because the flag is shared by all cameras.
    engine::Camera::invertCulling = !culling;
    const Vec3 angles = camera.transform().eulerAngles();
    refl.transform().SetPosition(newPos);
    refl.transform().SetEulerAngles(Vec3(-angles.x, angles.y, angles.z));
    refl.Render();
    refl.transform().SetPosition(oldPos);
    engine::Camera::invertCulling = culling;

    if (refl.targetTexture) {
        refl.targetTexture->wrap = engine::Texture::Wrap::Repeat;
        if (m_refMat) m_refMat->SetTexture("_ReflectTex", refl.targetTexture);
    }
}

// Needs a unit normal. For the plane y = 2, given as (0, 1, 0, -2), y becomes -y + 4, so a point
// at height 5 lands at -1.
void Reflect::CalculateReflectionMatrix(Mat4& reflectionMat, const Vec4& plane) {
    const float x = plane.x, y = plane.y, z = plane.z, w = plane.w;
    // glm is column-major: m[column][row].
    reflectionMat[0] = Vec4(1.0f - 2.0f * x * x, -2.0f * y * x, -2.0f * z * x, 0.0f);
    reflectionMat[1] = Vec4(-2.0f * x * y, 1.0f - 2.0f * y * y, -2.0f * z * y, 0.0f);
    reflectionMat[2] = Vec4(-2.0f * x * z, -2.0f * y * z, 1.0f - 2.0f * z * z, 0.0f);
    reflectionMat[3] = Vec4(-2.0f * w * x, -2.0f * w * y, -2.0f * w * z, 1.0f);
}

Vec4 Reflect::CameraSpacePlane(const engine::Camera& cam, const Vec3& pos, const Vec3& normal, float sideSign) const {
    const Vec3 offsetPos = pos + normal * m_clipPlaneOffset;
    const Mat4 m = cam.worldToCameraMatrix();
    const Vec3 cpos = Vec3(m * Vec4(offsetPos, 1.0f));
    // The w of 0 keeps the camera's translation out of the direction; a sideSign of -1 would turn
    // the plane to face the other way.
    const Vec3 cnormal = glm::normalize(Vec3(m * Vec4(normal, 0.0f))) * sideSign;
    return Vec4(cnormal, -glm::dot(cpos, cnormal));
}
