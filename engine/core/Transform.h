#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Affine2D.h"
#include "engine/core/Component.h"
#include "engine/core/Vector3.h"

namespace engine {

class GameObject;

// Placement in the hierarchy: local position, rotation about z (degrees) and scale, relative to
// the parent. The transform owns its children's game objects, in sibling order.
// The world placement (matrix, rotation, lossy scale) is kept, not walked for: a local change
// raises the changed flag of the transform and every descendant below it, and the next read of a
// flagged transform recomputes it from its parent's kept placement. A clean read is a load.
class Transform : public Component {
public:
    ~Transform() override;

    virtual Vector3 LocalPosition() const { return localPosition_; }
    virtual void SetLocalPosition(Vector3 p);
    float LocalRotation() const { return localRotation_; }
    void SetLocalRotation(float degrees);
    Vector3 LocalEulerAngles() const { return {0, 0, localRotation_}; }
    void SetLocalEulerAngles(Vector3 e) { SetLocalRotation(e.z); }
    Vector3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vector3 s);

    Vector3 Position() const { return World().matrix.Translation(); }
    void SetPosition(Vector3 world);
    float Rotation() const { return World().rotation; }  // world rotation about z, degrees
    void SetRotation(float degrees);
    Vector3 EulerAngles() const { return {0, 0, Rotation()}; }
    Vector3 LossyScale() const { return World().scale; }

    void Translate(Vector3 delta) { SetPosition(Position() + delta); }
    void Rotate(float degrees) { SetLocalRotation(localRotation_ + degrees); }

    Vector3 TransformPoint(Vector3 local) const { return World().matrix.Apply(local); }
    Vector3 InverseTransformPoint(Vector3 world) const { return World().matrix.Inverse().Apply(world); }
    // Direction and scale, no translation.
    Vector3 TransformVector(Vector3 local) const { return World().matrix.ApplyVector(local); }
    Vector3 InverseTransformVector(Vector3 world) const { return World().matrix.Inverse().ApplyVector(world); }
    // Local to world, as kept.
    const Affine2D& LocalToWorld() const { return World().matrix; }
    // The changed flag: this transform or an ancestor moved since its world placement was last read.
    bool WorldChanged() const { return worldChanged_; }

    // Hierarchy.
    Transform* Parent() const { return parent_; }
    Ref<Transform> ParentRef() const { return Ref<Transform>(parent_); }
    Transform* Root();
    // Moves this object under a new parent (null: the root of its scene). With worldPositionStays
    // the world placement is kept; otherwise the local values are.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int ChildCount() const { return int(children_.size()); }
    Transform* GetChild(int index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    bool IsChildOf(const Transform* ancestor) const;  // true for itself too
    // Finds a descendant by name or by a path of names separated by '/'.
    Transform* Find(const std::string& path) const;
    int Depth() const;

protected:
    bool CanBeDisabled() const override { return false; }
    // The local placement changed (also what a rect layout derives it from): raises the changed
    // flag here and below.
    void MarkChanged() {
        if (!worldChanged_) RaiseChanged();
    }

private:
    struct WorldPlacement {
        Affine2D matrix;
        float rotation = 0;
        Vector3 scale{1, 1, 1};
    };
    const WorldPlacement& World() const {
        if (worldChanged_) Recompute();
        return world_;
    }
    void Recompute() const;
    // A flagged transform's descendants are all flagged, so the walk stops at the first one.
    void RaiseChanged();
    // Links the children's transforms in sibling order after the children list changed.
    void RelinkChildren();
    void LinkLastChild();

    // What the changed-flag walk reads sits together: the flag and the links to the children's
    // transforms, so each level of the walk costs one pointer and one line.
    mutable bool worldChanged_ = true;
    Transform* firstChild_ = nullptr;
    Transform* nextSibling_ = nullptr;
    Transform* parent_ = nullptr;
    Vector3 localPosition_{};
    float localRotation_ = 0;
    // The local rotation's cosine and sine, taken when it is set, not at every recompute.
    float rotationCos_ = 1;
    float rotationSin_ = 0;
    Vector3 localScale_{1, 1, 1};
    mutable WorldPlacement world_;
    std::vector<std::unique_ptr<GameObject>> children_;
    friend class GameObject;
    friend class Lifecycle;
};

}  // namespace engine
