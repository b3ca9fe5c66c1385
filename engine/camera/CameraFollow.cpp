#include "engine/camera/CameraFollow.h"

#include <algorithm>
#include <cmath>

#include "engine/camera/CameraShake.h"
#include "engine/camera/NumericBoundaries.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"

namespace engine {
namespace {
float Smooth(float current, float target, float smoothness, float dt) {
    if (smoothness <= 0) return target;
    return target + (current - target) * std::exp(-dt / smoothness * 3.f);
}
}  // namespace

void CameraFollow::AddTarget(Transform* t, Vector2 offset, float influenceH, float influenceV) {
    targets.push_back({Ref<Transform>(t), offset, std::clamp(influenceH, 0.f, 1.f), std::clamp(influenceV, 0.f, 1.f)});
}

void CameraFollow::RemoveTarget(Transform* t) {
    for (int i = int(targets.size()) - 1; i >= 0; --i)
        if (targets[i].target == t) targets.erase(targets.begin() + i);
}

bool CameraFollow::TargetPoint(Vector2& out) const {
    float wx = 0, wy = 0, sx = 0, sy = 0;
    for (auto& t : targets) {
        if (t.target == nullptr) continue;
        Vector3 p = t.target->Position();
        sx += (p.x + t.offset.x) * t.influenceH;
        sy += (p.y + t.offset.y) * t.influenceV;
        wx += t.influenceH;
        wy += t.influenceV;
    }
    if (wx <= 0 && wy <= 0) return false;
    Vector3 here = GetTransform()->Position();
    out = {wx > 0 ? sx / wx : here.x, wy > 0 ? sy / wy : here.y};
    return true;
}

void CameraFollow::CenterOnTargets() {
    float h = horizontalSmoothness, v = verticalSmoothness;
    horizontalSmoothness = verticalSmoothness = 0;
    Move(0);
    horizontalSmoothness = h;
    verticalSmoothness = v;
}

void CameraFollow::Move(float dt) {
    Vector2 goal;
    if (!TargetPoint(goal)) return;
    auto shake = GetGameObject()->GetComponent<CameraShake>();
    Vector2 shakeOffset = shake ? shake->Offset() : Vector2{};
    Vector3 pos = GetTransform()->Position();
    Vector2 base{pos.x - shakeOffset.x, pos.y - shakeOffset.y};
    Vector2 next = base;
    if (followHorizontal) next.x = Smooth(base.x, goal.x, horizontalSmoothness, dt);
    if (followVertical) next.y = Smooth(base.y, goal.y, verticalSmoothness, dt);
    if (boundaries) next = boundaries->Clamp(next, viewHalfExtents);
    GetTransform()->SetPosition({next.x + shakeOffset.x, next.y + shakeOffset.y, pos.z});
}

void CameraFollow::OnEnable() {
    Ref<Component> self(this);
    lateSystem_ = Application::AddSystem(FramePhase::CameraFollow, self, [this] {
        if (updateType == UpdateType::LateUpdate) Move(Time::DeltaTime());
    });
    fixedSystem_ = Application::AddSystem(FramePhase::FixedStep, self, [this] {
        if (updateType == UpdateType::FixedUpdate) Move(Time::FixedDeltaTime());
    });
}

void CameraFollow::OnDisable() {
    Application::RemoveSystem(lateSystem_);
    Application::RemoveSystem(fixedSystem_);
    lateSystem_ = fixedSystem_ = 0;
}

}  // namespace engine
