#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace engine {
namespace {
// 2D affine map: x' = a x + c y + tx, y' = b x + d y + ty; z adds up along the chain.
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0, tz = 0;
    Affine operator*(const Affine& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
                a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty, tz + o.tz};
    }
    Vector3 Apply(Vector3 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty, p.z + tz}; }
    Vector3 ApplyVector(Vector3 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y, v.z}; }
    Affine Inverse() const {
        float det = a * d - b * c;
        if (std::fabs(det) < 1e-12f) return {0, 0, 0, 0, 0, 0, -tz};
        float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty), -tz};
    }
};

Affine LocalMatrix(const Transform& t) {
    float r = t.LocalRotation() * Mathf::Deg2Rad;
    float cs = std::cos(r), sn = std::sin(r);
    Vector3 s = t.LocalScale();
    Vector3 p = t.LocalPosition();
    return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, p.x, p.y, p.z};
}

// Root first: world = root local * ... * own local.
Affine WorldMatrix(const Transform* t) {
    return (t->Parent() ? WorldMatrix(t->Parent()) : Affine{}) * LocalMatrix(*t);
}

}  // namespace

Transform::~Transform() = default;

Vector3 Transform::Position() const { return WorldMatrix(this).Apply({0, 0, 0}); }

void Transform::SetPosition(Vector3 world) {
    if (!parent_) {
        SetLocalPosition(world);
        return;
    }
    SetLocalPosition(WorldMatrix(parent_).Inverse().Apply(world));
}

float Transform::Rotation() const {
    float r = 0;
    for (const Transform* c = this; c; c = c->parent_) r += c->localRotation_;
    return r;
}

void Transform::SetRotation(float degrees) { localRotation_ = degrees - (parent_ ? parent_->Rotation() : 0.f); }

Vector3 Transform::LossyScale() const {
    Vector3 s{1, 1, 1};
    for (const Transform* c = this; c; c = c->parent_) s = Vector3::Scale(s, c->localScale_);
    return s;
}

Vector3 Transform::TransformPoint(Vector3 local) const { return WorldMatrix(this).Apply(local); }
Vector3 Transform::InverseTransformPoint(Vector3 world) const { return WorldMatrix(this).Inverse().Apply(world); }
Vector3 Transform::TransformVector(Vector3 local) const { return WorldMatrix(this).ApplyVector(local); }
Vector3 Transform::InverseTransformVector(Vector3 world) const {
    return WorldMatrix(this).Inverse().ApplyVector(world);
}

Transform* Transform::Root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* c = this; c; c = c->parent_)
        if (c == ancestor) return true;
    return false;
}

int Transform::Depth() const {
    int d = 0;
    for (const Transform* c = parent_; c; c = c->parent_) ++d;
    return d;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= int(children_.size())) return nullptr;
    return children_[index]->GetTransform();
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    GameObject* self = GetGameObject();
    if (parent == parent_) return;
    if (parent && parent->IsChildOf(this)) {
        Log::Error("Cannot parent " + Name() + " under its own descendant " + parent->Name());
        return;
    }
    Vector3 worldPos = Position();
    float worldRot = Rotation();
    Vector3 worldScale = LossyScale();

    std::unique_ptr<GameObject> owned;
    if (parent_) {
        auto& siblings = parent_->children_;
        auto it = std::find_if(siblings.begin(), siblings.end(), [&](auto& c) { return c.get() == self; });
        owned = std::move(*it);
        siblings.erase(it);
    } else if (Scene* scene = self->GetScene()) {
        owned = scene->Release(self);
    }
    if (!owned) {
        Log::Error("Transform " + Name() + " has no owner to move from");
        return;
    }
    Scene* oldScene = self->GetScene();
    parent_ = parent;
    if (parent) {
        parent->children_.push_back(std::move(owned));
        self->scene_ = nullptr;
    } else {
        Scene* target = oldScene ? oldScene : SceneManager::CreationScene();
        self->scene_ = target;
        target->Adopt(std::move(owned));
    }

    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        Vector3 ps = parent ? parent->LossyScale() : Vector3{1, 1, 1};
        auto safeDiv = [](float a, float b) { return std::fabs(b) < 1e-9f ? a : a / b; };
        localScale_ = {safeDiv(worldScale.x, ps.x), safeDiv(worldScale.y, ps.y), safeDiv(worldScale.z, ps.z)};
    }
    Lifecycle::OnParentChanged(self);
}

int Transform::GetSiblingIndex() const {
    GameObject* self = GetGameObject();
    if (parent_) {
        auto& s = parent_->children_;
        for (size_t i = 0; i < s.size(); ++i)
            if (s[i].get() == self) return int(i);
        return 0;
    }
    if (Scene* scene = self->GetScene()) return scene->IndexOf(self);
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    GameObject* self = GetGameObject();
    if (!parent_) {
        if (Scene* scene = self->GetScene()) scene->Move(self, index);
        return;
    }
    auto& s = parent_->children_;
    int from = GetSiblingIndex();
    index = std::clamp(index, 0, int(s.size()) - 1);
    if (from == index) return;
    auto owned = std::move(s[from]);
    s.erase(s.begin() + from);
    s.insert(s.begin() + index, std::move(owned));
}

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

Transform* Transform::Find(const std::string& path) const {
    const Transform* current = this;
    size_t start = 0;
    while (current && start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        const Transform* next = nullptr;
        for (auto& child : current->children_)
            if (child->Name() == part) {
                next = child->GetTransform();
                break;
            }
        current = next;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return const_cast<Transform*>(current == this ? nullptr : current);
}

}  // namespace engine
