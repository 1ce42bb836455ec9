/*
 * Keeps local position, rotation and scale as the truth and caches the world matrix and rotation,
 * rebuilt on demand. A setter stores local values and calls MarkDirty, which flags the subtree;
 * the next world read goes through UpdateWorld, which brings the ancestors up to date first. World
 * setters convert into the parent's space and then use the local ones. It all rests on one rule: a
 * clean transform has only clean ancestors, so SetParent marks the moved subtree dirty after
 * relinking it.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"

namespace engine {

namespace {
// One counter for all transforms, so no two changes get the same version and a reader can compare
// a stored number with version().
unsigned long long nextVersion = 1;

// A flattened axis maps to 0 instead of infinity: scale (2, 0, 4) gives (0.5, 0, 0.25).
Vec3 SafeInverse(const Vec3& s) {
    auto inv = [](float v) { return std::abs(v) < 1e-12f ? 0.0f : 1.0f / v; };
    return {inv(s.x), inv(s.y), inv(s.z)};
}
}  // namespace

Quat EulerToQuat(const Vec3& d) {
    const Vec3 r = glm::radians(d);
    return glm::angleAxis(r.y, Vec3(0, 1, 0)) * glm::angleAxis(r.x, Vec3(1, 0, 0)) * glm::angleAxis(r.z, Vec3(0, 0, 1));
}

Vec3 QuatToEuler(const Quat& q) {
    // Inverse of R = Ry * Rx * Rz.
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    const float sx = std::clamp(-m[2][1], -1.0f, 1.0f);
    float x = std::asin(sx);
    float y = 0;
    float z = 0;
    // Beyond about 89.2 degrees of pitch, y and z turn about nearly the same axis and cannot be
    // told apart, so z stays 0 and y takes the whole turn.
    if (std::abs(sx) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        y = std::atan2(-m[0][2], m[0][0]);
    }
    // Brings angles into 0 to 360: -90 becomes 270, and 359.9999, a full turn but for rounding,
    // becomes 0.
    auto wrap = [](float deg) {
        float w = std::fmod(deg, 360.0f);
        if (w < 0) w += 360.0f;
        if (w >= 359.9995f) w = 0;
        return w;
    };
    return {wrap(glm::degrees(x)), wrap(glm::degrees(y)), wrap(glm::degrees(z))};
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    // IsChildOf counts the transform itself and walks all ancestors, so this also refuses a parent
    // from its own subtree, which would close a loop that the upward walks never leave.
    if (parent == parent_ || parent == this || (parent && parent->IsChildOf(*this))) return;
    // Read while the old parent is still linked, since the world values depend on it.
    const Vec3 worldPos = position();
    const Quat worldRot = rotation();
    const Vec3 worldScale = lossyScale();
    Scene* formerScene = owner_.scene();
    Detach();
    parent_ = parent;
    if (parent_) {
        parent_->children_.push_back(this);
        parent_->TreeChanged();
    }
    if (worldPositionStays) {
        if (parent_) {
            localPosition_ = parent_->InverseTransformPoint(worldPos);
            localRotation_ = glm::inverse(parent_->rotation()) * worldRot;
            // A world scale of 6 under a parent of scale 2 becomes a local scale of 3.
            localScale_ = worldScale * SafeInverse(parent_->lossyScale());
        } else {
            localPosition_ = worldPos;
            localRotation_ = worldRot;
            localScale_ = worldScale;
        }
    }
    MarkDirty();
    owner_.OnParentChanged(formerScene);
}

void Transform::Detach() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_->TreeChanged();
    parent_ = nullptr;
}

void Transform::TreeChanged() {
    for (Transform* t = this; t; t = t->parent_) ++t->treeVersion_;
}

Transform* Transform::GetChild(int index) const {
    return index >= 0 && index < childCount() ? children_[static_cast<size_t>(index)] : nullptr;
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    const auto& s = parent_->children_;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& s = parent_->children_;
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
    // Clamped after the removal, so the index counts the other siblings: from A, B, C, moving A to
    // 1 gives B, A, C, and too large an index means last.
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, this);
    parent_->TreeChanged();
}

void Transform::SetAsLastSibling() { SetSiblingIndex(parent_ ? parent_->childCount() : 0); }
void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

// Takes the first child of a matching name at each level and never backs up: with two children
// named a, only the first is searched for a/b. An empty path yields this transform.
Transform* Transform::Find(std::string_view path) const {
    const Transform* at = this;
    while (!path.empty() && at) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* child : at->children_) {
            if (child->gameObject().name() == part) {
                next = child;
                break;
            }
        }
        at = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(at);
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent_) {
        if (t == &ancestor) return true;
    }
    return false;
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

void Transform::SetLocalPosition(const Vec3& p) {
    localPosition_ = p;
    MarkDirty();
}

void Transform::SetLocalRotation(const Quat& q) {
    localRotation_ = glm::normalize(q);
    MarkDirty();
}

Vec3 Transform::localEulerAngles() const { return QuatToEuler(localRotation_); }
void Transform::SetLocalEulerAngles(const Vec3& degrees) { SetLocalRotation(EulerToQuat(degrees)); }

void Transform::SetLocalScale(const Vec3& s) {
    localScale_ = s;
    MarkDirty();
}

Vec3 Transform::position() const {
    UpdateWorld();
    return Vec3(world_[3]);
}

void Transform::SetPosition(const Vec3& p) { SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p); }

Quat Transform::rotation() const {
    UpdateWorld();
    return worldRotation_;
}

void Transform::SetRotation(const Quat& q) { SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * q : q); }

Vec3 Transform::eulerAngles() const { return QuatToEuler(rotation()); }
void Transform::SetEulerAngles(const Vec3& degrees) { SetRotation(EulerToQuat(degrees)); }

// Leaves the rotation alone when the point is too close to give a direction or the direction runs
// along worldUp, since a zero vector cannot be normalized. Otherwise local +z faces the point.
void Transform::LookAt(const Vec3& worldPosition, const Vec3& worldUp) {
    const Vec3 toward = worldPosition - position();
    if (glm::dot(toward, toward) < 1e-12f) return;
    const Vec3 z = glm::normalize(toward);
    const Vec3 side = glm::cross(worldUp, z);
    if (glm::dot(side, side) < 1e-12f) return;
    const Vec3 x = glm::normalize(side);
    SetRotation(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

Vec3 Transform::lossyScale() const {
    Vec3 s = localScale_;
    for (const Transform* t = parent_; t; t = t->parent_) s *= t->localScale_;
    return s;
}

const Mat4& Transform::localToWorldMatrix() const {
    UpdateWorld();
    return world_;
}

Mat4 Transform::worldToLocalMatrix() const {
    // The inverse is taken piecewise so that a zero scale never produces NaN.
    const Vec3 inv = SafeInverse(lossyScale());
    Mat4 m = glm::mat4_cast(glm::inverse(rotation()));
    m = glm::scale(Mat4(1.0f), inv) * m * glm::translate(Mat4(1.0f), -position());
    return m;
}

Vec3 Transform::TransformPoint(const Vec3& p) const { return Vec3(localToWorldMatrix() * Vec4(p, 1.0f)); }

// Undoes each level in turn, the root's first. With position 10, scale 2 and no rotation or
// parent, 14 becomes (14 - 10) * 0.5 = 2.
Vec3 Transform::InverseTransformPoint(const Vec3& p) const {
    if (!parent_) return (glm::inverse(localRotation_) * (p - localPosition_)) * SafeInverse(localScale_);
    const Vec3 inParent = parent_->InverseTransformPoint(p);
    return (glm::inverse(localRotation_) * (inParent - localPosition_)) * SafeInverse(localScale_);
}

Vec3 Transform::TransformDirection(const Vec3& d) const { return rotation() * d; }
Vec3 Transform::InverseTransformDirection(const Vec3& d) const { return glm::inverse(rotation()) * d; }

// Cleaning first matters: MarkDirty does not reach below a transform that is already dirty, so a
// descendant left dirty would miss later version changes.
unsigned long long Transform::version() const {
    UpdateWorld();
    return version_;
}

void Transform::MarkDirty() {
    // Descendants of a dirty transform are dirty already, so the walk stops there.
    if (dirty_) {
        version_ = ++nextVersion;
        return;
    }
    dirty_ = true;
    version_ = ++nextVersion;
    for (Transform* child : children_) child->MarkDirty();
}

void Transform::UpdateWorld() const {
    if (!dirty_) return;
    Mat4 local = glm::translate(Mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                 glm::scale(Mat4(1.0f), localScale_);
    if (parent_) {
        world_ = parent_->localToWorldMatrix() * local;
        // Composed apart from the matrix, which also carries scale and so is no pure rotation.
        worldRotation_ = parent_->rotation() * localRotation_;
    } else {
        world_ = local;
        worldRotation_ = localRotation_;
    }
    dirty_ = false;
}

}  // namespace engine
