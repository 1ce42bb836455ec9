/*
 * Turns a camera's settings and transform into matrices, and converts points between the world and
 * the target's pixels. The matrices are worked out anew on each call, unless a custom one has been
 * set, which then wins until it is reset. Culling, picking and screen conversion build on the same
 * view and projection getters, so an override reaches them too, save that a culling matrix of its
 * own replaces their product. Drawing itself is handed to RenderSystem.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/render/Registry.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"

namespace engine {

bool Camera::invertCulling = false;

Camera::Camera() {
    Registry<Camera>::Add(this);
    RenderSystem::Install();
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    for (const Ref<Camera>& c : Registry<Camera>::Live()) {
        if (c) out.push_back(c.Get());
    }
    return out;
}

// A tagged camera wins even if an untagged one comes before it in the list. The search runs on
// each call and its result is not kept.
Camera* Camera::main() {
    Camera* first = nullptr;
    for (Camera* c : allCameras()) {
        if (!c->isActiveAndEnabled()) continue;
        if (c->gameObject().CompareTag("MainCamera")) return c;
        if (!first) first = c;
    }
    return first;
}

// A target 1080 wide with rect.z 0.5 gives 540. The floor of one pixel keeps aspect() and the
// screen conversions from dividing by zero.
int Camera::pixelWidth() const {
    const int full = targetTexture ? targetTexture->width() : std::max(1, Screen::width());
    return std::max(1, static_cast<int>(static_cast<float>(full) * rect.z));
}

int Camera::pixelHeight() const {
    const int full = targetTexture ? targetTexture->height() : std::max(1, Screen::height());
    return std::max(1, static_cast<int>(static_cast<float>(full) * rect.w));
}

float Camera::aspect() const { return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight()); }

Mat4 Camera::worldToCameraMatrix() const {
    if (customView_) return view_;
    const Transform& t = transform();
    // The transform's scale is left out, so a scaled parent does not stretch the view.
    const Mat4 placement = glm::translate(Mat4(1.0f), t.position()) * glm::mat4_cast(t.rotation());
    // The mirror is applied last, in camera space: for an unturned camera at the origin, a point
    // at z = 5 ends at z = -5, in front of it.
    return glm::scale(Mat4(1.0f), Vec3(1, 1, -1)) * glm::inverse(placement);
}

void Camera::SetWorldToCameraMatrix(const Mat4& m) {
    view_ = m;
    customView_ = true;
}
void Camera::ResetWorldToCameraMatrix() { customView_ = false; }

Mat4 Camera::projectionMatrix() const {
    if (customProjection_) return projection_;
    const float a = aspect();
    if (orthographic) {
        // Only the height is set directly; the width follows the aspect. Size 5 at aspect 0.5
        // shows 10 units by 5.
        return glm::ortho(-orthographicSize * a, orthographicSize * a, -orthographicSize, orthographicSize,
                          nearClipPlane, farClipPlane);
    }
    return glm::perspective(glm::radians(fieldOfView), a, nearClipPlane, farClipPlane);
}

void Camera::SetProjectionMatrix(const Mat4& m) {
    projection_ = m;
    customProjection_ = true;
}
void Camera::ResetProjectionMatrix() { customProjection_ = false; }

Mat4 Camera::cullingMatrix() const { return customCulling_ ? culling_ : projectionMatrix() * worldToCameraMatrix(); }
void Camera::SetCullingMatrix(const Mat4& m) {
    culling_ = m;
    customCulling_ = true;
}
void Camera::ResetCullingMatrix() { customCulling_ = false; }

// Starts from projectionMatrix(), custom or not, and only returns the result. A caller that sets
// it as the projection has to reset that before computing the next one from the plain frustum.
Mat4 Camera::CalculateObliqueMatrix(const Vec4& plane) const {
    // Moves the near plane onto `plane` while keeping the far plane as close to the old one as it can.
    Mat4 p = projectionMatrix();
    // The corner of the far plane on the side the plane's normal points to, taken back to camera
    // space.
    const Vec4 q = glm::inverse(p) * Vec4(glm::sign(plane.x), glm::sign(plane.y), 1.0f, 1.0f);
    // Near is where row three plus row four gives 0, so that sum must be a multiple of the plane.
    // The factor 2 / dot makes it 2 at q, where clip w is 1, so q keeps depth 1 and stays on the
    // far plane.
    const Vec4 c = plane * (2.0f / glm::dot(plane, q));
    // The third row becomes c minus the fourth row (glm is column-major: element [col][row]).
    p[0][2] = c.x - p[0][3];
    p[1][2] = c.y - p[1][3];
    p[2][2] = c.z - p[2][3];
    p[3][2] = c.w - p[3][3];
    return p;
}

void Camera::Render() { RenderSystem::Get().RenderCamera(*this); }

// The target texture is shared, not duplicated: both cameras then draw into the same one. A
// setting added to the class needs its own line here.
void Camera::CopyFrom(const Camera& o) {
    orthographic = o.orthographic;
    fieldOfView = o.fieldOfView;
    orthographicSize = o.orthographicSize;
    nearClipPlane = o.nearClipPlane;
    farClipPlane = o.farClipPlane;
    cullingMask = o.cullingMask;
    depth = o.depth;
    clearFlags = o.clearFlags;
    backgroundColor = o.backgroundColor;
    targetTexture = o.targetTexture;
    rect = o.rect;
    customView_ = o.customView_;
    customProjection_ = o.customProjection_;
    view_ = o.view_;
    projection_ = o.projection_;
    customCulling_ = o.customCulling_;
    culling_ = o.culling_;
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world) const {
    const Vec4 view = worldToCameraMatrix() * Vec4(world, 1.0f);
    const Vec4 clip = projectionMatrix() * view;
    // A point in the camera's own plane has w 0 in perspective and is left undivided.
    const Vec3 ndc = Vec3(clip) / (clip.w != 0 ? clip.w : 1.0f);
    const float w = static_cast<float>(pixelWidth()), h = static_cast<float>(pixelHeight());
    // Gets the whole target's size back from the viewport's: 540 pixels at rect.z 0.5 make 1080,
    // so rect.x 0.5 starts at pixel 540. ScreenPointToRay does the same, so that the two undo each
    // other.
    const float fullW = w / std::max(rect.z, 1e-6f), fullH = h / std::max(rect.w, 1e-6f);
    return {rect.x * fullW + (ndc.x * 0.5f + 0.5f) * w, rect.y * fullH + (ndc.y * 0.5f + 0.5f) * h, -view.z};
}

Vec3 Camera::ScreenToWorldPoint(const Vec3& screen) const {
    const Ray ray = ScreenPointToRay(Vec2(screen));
    const Mat4 toWorld = glm::inverse(worldToCameraMatrix());
    // z is a distance along the view direction from the camera, not along the ray.
    const Vec3 forward = glm::normalize(Vec3(toWorld * Vec4(0, 0, -1, 0)));
    // The ray already starts on the near plane, so that distance is taken off.
    if (orthographic) return ray.origin + forward * (screen.z - nearClipPlane);
    const float along = glm::dot(ray.direction, forward);
    // A slanted ray must go further to reach the same depth: with along 0.8, depth 8 lies 10 units
    // down the ray.
    return Vec3(toWorld[3]) + ray.direction * (along > 1e-6f ? screen.z / along : screen.z);
}

Ray Camera::ScreenPointToRay(const Vec2& screen) const {
    const float w = static_cast<float>(pixelWidth()), h = static_cast<float>(pixelHeight());
    const float fullW = w / std::max(rect.z, 1e-6f), fullH = h / std::max(rect.w, 1e-6f);
    const Vec2 ndc((screen.x - rect.x * fullW) / w * 2 - 1, (screen.y - rect.y * fullH) / h * 2 - 1);
    const Mat4 inv = glm::inverse(projectionMatrix() * worldToCameraMatrix());
    // Depths -1 and 1 are the near and far planes, so the ray starts on the near plane, not at the
    // camera.
    Vec4 nearPoint = inv * Vec4(ndc, -1, 1), farPoint = inv * Vec4(ndc, 1, 1);
    nearPoint /= nearPoint.w;
    farPoint /= farPoint.w;
    return {Vec3(nearPoint), glm::normalize(Vec3(farPoint - nearPoint))};
}

}  // namespace engine
