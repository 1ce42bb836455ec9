#pragma once
// A view of the scene drawn into the display or a render texture.
//
// Camera space follows the GL convention: the camera looks down its -z, so the world-to-camera
// matrix mirrors the engine's +z-forward frame. Projections map depth to [-1, 1].

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Texture;

struct Ray {
    Vec3 origin{0.0f};
    Vec3 direction{0.0f, 0.0f, 1.0f};
};

class Camera : public Component {
public:
    enum class ClearFlags { SolidColor, Depth, Nothing };

    Camera();

    bool orthographic = false;
    float fieldOfView = 60.0f;      // vertical, degrees
    float orthographicSize = 5.0f;  // half the view's height, world units
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    // A bit per layer (1 << GameObject::layer()).
    unsigned cullingMask = ~0u;
    // Cameras draw from low to high depth.
    float depth = 0.0f;
    ClearFlags clearFlags = ClearFlags::SolidColor;
    Color backgroundColor = Color::Hex(0x150f3d);
    // None draws into the display.
    std::shared_ptr<Texture> targetTexture;
    // The part of the target drawn into, as fractions: x, y (from the bottom left), width, height.
    Vec4 rect{0.0f, 0.0f, 1.0f, 1.0f};

    // The enabled camera tagged "MainCamera", else the first enabled one; none when there is none.
    static Camera* main();
    // Every live camera, in the order they were made.
    static std::vector<Camera*> allCameras();

    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;

    Mat4 worldToCameraMatrix() const;
    // Replaces the matrix made from the transform until reset.
    void SetWorldToCameraMatrix(const Mat4& m);
    void ResetWorldToCameraMatrix();
    Mat4 projectionMatrix() const;
    void SetProjectionMatrix(const Mat4& m);
    void ResetProjectionMatrix();
    // The projection with its near plane moved onto `clipPlane` (camera space: normal xyz, w), so
    // that nothing behind a mirror is drawn.
    Mat4 CalculateObliqueMatrix(const Vec4& clipPlane) const;
    // World to clip space for deciding what is in view: projection × world-to-camera unless set. A
    // camera with an oblique projection culls with a plain frustum set here.
    Mat4 cullingMatrix() const;
    void SetCullingMatrix(const Mat4& m);
    void ResetCullingMatrix();

    // Draws this camera now, enabled or not (a camera drawn only on request is disabled).
    void Render();
    // Takes every setting of another camera (not its transform).
    void CopyFrom(const Camera& other);

    // Screen points are pixels of the target, origin bottom left; z is the distance along the view.
    Vec3 WorldToScreenPoint(const Vec3& world) const;
    Vec3 ScreenToWorldPoint(const Vec3& screen) const;
    Ray ScreenPointToRay(const Vec2& screen) const;

    // Mirrors draw with the winding reversed.
    static bool invertCulling;

private:
    bool customView_ = false, customProjection_ = false, customCulling_ = false;
    Mat4 view_{1.0f}, projection_{1.0f}, culling_{1.0f};
};

}  // namespace engine
