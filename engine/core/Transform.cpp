/*
 * Maintains the transform tree and the cached world placements that depend on it. Setters store
 * local values and flag the subtree; Recompute later clears the flags from the top down when a
 * world value is read. The children vector holds ownership and sibling order, while the
 * first-child and next-sibling links mirror it for the flag walk, so a change to the vector must
 * be followed by relinking. Reparenting moves the owning pointer between a parent's vector and the
 * scene's root list.
 */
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
    // Returning early here also saves the cosine and sine, which are needed only for a new angle.
    if (degrees == localRotation_) return;
    localRotation_ = degrees;
    float r = degrees * Mathf::Deg2Rad;
    rotationCos_ = std::cos(r);
    rotationSin_ = std::sin(r);
    RaiseChanged();
}

void Transform::SetLocalScale(Vector3 s) {
    bool same = s == localScale_;
    localScale_ = s;
    if (!same) RaiseChanged();
}

void Transform::RaiseChanged() {
    worldChanged_ = true;
    // Skipping flagged children is sound only while everything below a flagged transform is
    // flagged too; code that sets a flag by itself would leave stale placements further down.
    for (Transform* child = firstChild_; child; child = child->nextSibling_)
        if (!child->worldChanged_) child->RaiseChanged();
}

// Walks from the back so that the next sibling is already known: for A, B, C it links C to null, B
// to C and A to B, then makes A the first child. An empty list leaves the first child null.
void Transform::RelinkChildren() {
    Transform* next = nullptr;
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
        Transform* t = (*it)->GetTransform();
        t->nextSibling_ = next;
        next = t;
    }
    firstChild_ = next;
}

// A constant-time shortcut for an append. The new child must already be at the back of the vector,
// and the links of the others must be right.
void Transform::LinkLastChild() {
    Transform* last = children_.back()->GetTransform();
    last->nextSibling_ = nullptr;
    if (children_.size() == 1)
        firstChild_ = last;
    else
        children_[children_.size() - 2]->GetTransform()->nextSibling_ = last;
}

void Transform::Recompute() const {
    // Top-down along the flagged ancestors, without a call per level: the flagged chain up to the
    // first clean ancestor (or the root) is listed nearest first, then each is placed under the one
    // above it. A chain deeper than the list brings its upper part up to date first.
    constexpr int kListed = 32;
    const Transform* chain[kListed];
    int count = 0;
    const Transform* above = this;
    while (above && above->worldChanged_ && count < kListed) {
        chain[count++] = above;
        above = above->parent_;
    }
    // With 40 flagged levels, the list takes the nearest 32 and this call settles the 8 above
    // them.
    if (above && above->worldChanged_) above->Recompute();
    // Reads the parent's kept placement directly, so the parent must be up to date before its
    // child is placed. The position comes through the virtual getter, which lets a derived class
    // supply its own.
    auto place = [](const Transform& t) {
        Affine2D local = Affine2D::Placement(t.LocalPosition(), t.rotationCos_, t.rotationSin_, t.localScale_);
        if (const Transform* p = t.parent_) {
            const WorldPlacement& up = p->world_;
            t.world_.matrix = up.matrix * local;
            // Angles are added without wrapping: 350 under a parent at 20 gives 370.
            t.world_.rotation = up.rotation + t.localRotation_;
            t.world_.scale = Vector3::Scale(up.scale, t.localScale_);
        } else {
            t.world_.matrix = local;
            t.world_.rotation = t.localRotation_;
            t.world_.scale = t.localScale_;
        }
        t.worldChanged_ = false;
    };
    while (count > 0) place(*chain[--count]);
}

void Transform::SetPosition(Vector3 world) {
    if (!parent_) {
        SetLocalPosition(world);
        return;
    }
    // The inverse takes the world point into the parent's space: under an unrotated parent at x 10
    // with scale 2, world x 14 becomes local x 2.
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
    // IsChildOf counts the transform itself, so parenting it to itself is refused here too. Either
    // case would close the parent chain into a loop that Root and Depth could not leave.
    if (parent && parent->IsChildOf(this)) {
        Log::Error("Cannot parent " + Name() + " under its own descendant " + parent->Name());
        return;
    }
    // Taken before parent_ changes, because a later read could be worked out under the new parent.
    Vector3 worldPos = Position();
    float worldRot = Rotation();
    Vector3 worldScale = LossyScale();

    std::unique_ptr<GameObject> owned;
    if (parent_) {
        auto& siblings = parent_->children_;
        auto it = std::find_if(siblings.begin(), siblings.end(), [&](auto& c) { return c.get() == self; });
        owned = std::move(*it);
        siblings.erase(it);
        // Without this the sibling before the removed one, or the first-child link, would still
        // point at it.
        parent_->RelinkChildren();
    } else if (Scene* scene = self->GetScene()) {
        owned = scene->Release(self);
    }
    if (!owned) {
        Log::Error("Transform " + Name() + " has no owner to move from");
        return;
    }
    // Read while parent_ still names the old parent. If there is no scene, an object moving to the
    // top level goes to the creation scene.
    Scene* oldScene = self->GetScene();
    parent_ = parent;
    if (parent) {
        parent->children_.push_back(std::move(owned));
        parent->LinkLastChild();
        self->scene_ = nullptr;
    } else {
        // Only a child leaving its parent gets here, since a root asked for a null parent returned
        // at the top. Roots are in no sibling chain, so the old link has to go.
        nextSibling_ = nullptr;
        Scene* target = oldScene ? oldScene : SceneManager::CreationScene();
        self->scene_ = target;
        target->Adopt(std::move(owned));
    }

    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        // Dividing by the parent's scale undoes it per axis: a world scale of 6 under a parent of
        // 2 is stored as 3. Where the parent's scale is practically zero, the world value is
        // stored undivided.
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
    // The index is the final position, counted after removal: moving A to 2 in A, B, C, D gives B,
    // C, A, D.
    index = std::clamp(index, 0, int(s.size()) - 1);
    if (from == index) return;
    auto owned = std::move(s[from]);
    s.erase(s.begin() + from);
    s.insert(s.begin() + index, std::move(owned));
    parent_->RelinkChildren();
}

// The huge index relies on clamping, done above for children and in Scene::Move for roots.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

// Resolves one name per level among direct children, so a plain name does not search deeper. Among
// equal names the first in sibling order wins, with no backtracking if the rest of the path fails
// below it.
Transform* Transform::Find(const std::string& path) const {
    const Transform* current = this;
    size_t start = 0;
    // The equality case lets a trailing slash count as one more, empty name: "arm/" looks for a
    // child with an empty name under "arm".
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
