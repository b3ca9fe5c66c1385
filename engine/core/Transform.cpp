#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace engine {

Transform::~Transform() = default;

// Setters store the value as given and raise the changed flag only when it differs, so that a
// placement written every frame with the same values (a canvas fitted to the picture) leaves the
// kept world placements of its subtree alone. The flag is written without being read first: the
// value compared sits beside the parent and children the walk reads anyway, the flag does not.
void Transform::SetLocalPosition(Vector3 p) {
    bool same = p == localPosition_;
    localPosition_ = p;
    if (!same) RaiseChanged();
}

void Transform::SetLocalRotation(float degrees) {
    bool same = degrees == localRotation_;
    localRotation_ = degrees;
    if (!same) RaiseChanged();
}

void Transform::SetLocalScale(Vector3 s) {
    bool same = s == localScale_;
    localScale_ = s;
    if (!same) RaiseChanged();
}

void Transform::RaiseChanged() {
    worldChanged_ = true;
    for (auto& child : children_) child->GetTransform()->MarkChanged();
}

void Transform::Recompute() const {
    Affine2D local = Affine2D::Placement(LocalPosition(), localRotation_, localScale_);
    if (parent_) {
        const WorldPlacement& above = parent_->World();
        world_.matrix = above.matrix * local;
        world_.rotation = above.rotation + localRotation_;
        world_.scale = Vector3::Scale(above.scale, localScale_);
    } else {
        world_.matrix = Affine2D{} * local;
        world_.rotation = localRotation_;
        world_.scale = localScale_;
    }
    worldChanged_ = false;
}

void Transform::SetPosition(Vector3 world) {
    if (!parent_) {
        SetLocalPosition(world);
        return;
    }
    SetLocalPosition(parent_->World().matrix.Inverse().Apply(world));
}

void Transform::SetRotation(float degrees) { SetLocalRotation(degrees - (parent_ ? parent_->Rotation() : 0.f)); }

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
        SetLocalScale({safeDiv(worldScale.x, ps.x), safeDiv(worldScale.y, ps.y), safeDiv(worldScale.z, ps.z)});
    }
    // The same local values under another parent place the subtree elsewhere.
    RaiseChanged();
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
