#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"

namespace engine {

class GameObject;

// Placement in the hierarchy: local position, rotation about z (degrees) and scale, relative to
// the parent. The transform owns its children's game objects, in sibling order.
class Transform : public Component {
public:
    ~Transform() override;

    virtual Vector3 LocalPosition() const { return localPosition_; }
    virtual void SetLocalPosition(Vector3 p) { localPosition_ = p; }
    float LocalRotation() const { return localRotation_; }
    void SetLocalRotation(float degrees) { localRotation_ = degrees; }
    Vector3 LocalEulerAngles() const { return {0, 0, localRotation_}; }
    void SetLocalEulerAngles(Vector3 e) { localRotation_ = e.z; }
    Vector3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vector3 s) { localScale_ = s; }

    Vector3 Position() const;
    void SetPosition(Vector3 world);
    float Rotation() const;  // world rotation about z, degrees
    void SetRotation(float degrees);
    Vector3 EulerAngles() const { return {0, 0, Rotation()}; }
    Vector3 LossyScale() const;

    void Translate(Vector3 delta) { SetPosition(Position() + delta); }
    void Rotate(float degrees) { localRotation_ += degrees; }

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 TransformVector(Vector3 local) const;     // direction and scale, no translation
    Vector3 InverseTransformVector(Vector3 world) const;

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

private:
    Vector3 localPosition_{};
    float localRotation_ = 0;
    Vector3 localScale_{1, 1, 1};
    Transform* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    friend class GameObject;
    friend class Lifecycle;
};

}  // namespace engine
