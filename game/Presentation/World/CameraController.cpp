/*
 * Gathers the camera, its follow and its shake behind one component that other code can call.
 * Awake finds the parts and stores the starting orthographic size, which the resolution fit later
 * works from. Each frame LateUpdate hands the follow the view's half size, so zooming and aspect
 * changes reach its boundaries. Most calls pass straight to a part and do nothing when that part
 * is absent; size changes and moves can also run as tweens.
 */
#include "Presentation/World/CameraController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"

namespace {
constexpr float kWide = 16.f / 9.f;
constexpr float kTall = 9.f / 16.f;
// Below this the fit would divide by almost nothing (or a negative number) on absurdly narrow views.
constexpr float kMinFitAspect = 0.05f;
// One fixed id for the size tween, so that a new zoom can find and stop the one before it.
const char* kSizeTweenId = "CameraSize";
}  // namespace

namespace GameTool {

void CameraController::Awake() {
    SingletonComponent::Awake();
    // A duplicate leaves before it looks up any part, so its references stay as they were.
    if (IsDuplicate()) return;
    // Only empty references are looked up; one that was assigned beforehand is kept.
    if (mainCamera == nullptr) mainCamera = GetGameObject()->GetComponent<engine::Camera>();
    if (cameraFollow == nullptr) cameraFollow = GetGameObject()->GetComponent<engine::CameraFollow>();
    if (cameraShake == nullptr) cameraShake = GetGameObject()->GetComponent<engine::CameraShake>();
    // Read here, before the size calls below can change it, because
    // ChangeCameraSizeFollowResolution needs the unfitted value.
    if (mainCamera != nullptr) originalOrthographicSize = mainCamera->OrthographicSize();
}

void CameraController::LateUpdate() {
    // The follow's boundaries need the view's half size in world units.
    if (cameraFollow != nullptr && mainCamera != nullptr) cameraFollow->viewHalfExtents = {WidthCam() / 2, HeightCam() / 2};
}

void CameraController::SetFollow(engine::Transform* target, float offsetX, float offsetY, float influenceH,
                                 float influenceV) {
    if (cameraFollow != nullptr) cameraFollow->AddTarget(target, {offsetX, offsetY}, influenceH, influenceV);
}

void CameraController::ClearAllFollow() {
    if (cameraFollow != nullptr) cameraFollow->RemoveAllTargets();
}

void CameraController::ClearFollow(int index) {
    if (cameraFollow == nullptr) return;
    // A reference to the follow's own list, so the erase below takes effect there. Later targets
    // move down one place: after removing index 0, the former index 1 answers to 0.
    auto& targets = cameraFollow->targets;
    if (index < 0 || index >= int(targets.size())) {
        engine::Log::Error("CameraController.ClearFollow: no follow target at " + std::to_string(index));
        return;
    }
    targets.erase(targets.begin() + index);
}

void CameraController::ClearFollow(engine::Transform* target) {
    if (cameraFollow != nullptr) cameraFollow->RemoveTarget(target);
}

void CameraController::SetCameraFollow(bool follow) {
    if (cameraFollow == nullptr) return;
    cameraFollow->followHorizontal = follow;
    cameraFollow->followVertical = follow;
}

void CameraController::SetFixedUpdateType() {
    if (cameraFollow != nullptr) cameraFollow->updateType = engine::CameraFollow::UpdateType::FixedUpdate;
}
void CameraController::SetLateUpdateType() {
    if (cameraFollow != nullptr) cameraFollow->updateType = engine::CameraFollow::UpdateType::LateUpdate;
}
void CameraController::SetManualUpdateType() {
    if (cameraFollow != nullptr) cameraFollow->updateType = engine::CameraFollow::UpdateType::ManualUpdate;
}

// Unlike Awake, this looks the parts up again even when they are set, and a part that isn't on the
// object becomes null. The update type is set after the follow is found, since it acts on that
// reference.
void CameraController::AutoReferences() {
    GetGameObject()->SetName("Main Camera");
    mainCamera = GetGameObject()->GetComponent<engine::Camera>();
    if (mainCamera != nullptr) mainCamera->SetOrthographic(true);
    cameraFollow = GetGameObject()->GetComponent<engine::CameraFollow>();
    SetFixedUpdateType();
    cameraShake = GetGameObject()->GetComponent<engine::CameraShake>();
}

void CameraController::ChangeOrthorSizeCamera(float value) {
    if (mainCamera != nullptr) mainCamera->SetOrthographicSize(value);
}

void CameraController::ChangeOrthorSizeCameraSmooth(float value, float speed) {
    if (mainCamera == nullptr) return;
    // Two size tweens at once would both write the camera's size, so the running one is stopped
    // first.
    engine::Tweens::KillById(kSizeTweenId);
    // The lambdas capture this local reference rather than the controller, so the tween does not
    // depend on the controller's member.
    auto camera = mainCamera;
    // Speed-based, so the third number is units per second rather than a duration: going from 5 to
    // 8 at speed 2 takes 1.5 seconds.
    engine::Tween::To([camera] { return camera->OrthographicSize(); }, [camera](float v) { camera->SetOrthographicSize(v); },
                      value, speed)
        .SetSpeedBased()
        .SetEase(engine::Ease::Linear)
        .SetId(kSizeTweenId)
        .SetTarget(camera);
}

float CameraController::CurrentOrthoSizeCam() const { return mainCamera != nullptr ? mainCamera->OrthographicSize() : 0.f; }

// The original size is taken as right for 16:9 and grows on narrower views so that the visible
// width holds. From 5, an aspect of 1 gives 5 / 1 * 1.78 = 8.89, and the width stays 17.78.
float CameraController::FitOrthographicSize(float originalSize, float pixelWidth, float pixelHeight) {
    // A height of zero would divide by zero, so such a view is treated as 9:16.
    float a = pixelHeight > 0 ? pixelWidth / pixelHeight : kTall;
    // Views wider than 16:9 keep the original size. Below 9:16 the aspect is lowered further,
    // which shows more than the original width: 0.45 becomes 0.9 - 0.5625 = 0.3375, and a size of
    // 5 becomes about 26.3. At exactly 9:16 both formulas agree, so the size doesn't jump.
    if (a > kWide)
        a = kWide;
    else if (a < kTall)
        a = 2 * a - kTall;
    // The lowered aspect reaches zero at 0.28125, half of 9:16; this floor keeps the result
    // positive and finite.
    a = std::max(a, kMinFitAspect);
    return originalSize / a * kWide;
}

void CameraController::ChangeCameraSizeFollowResolution() {
    if (mainCamera == nullptr) return;
    // The fit starts from the stored size, not the current one, so calling it again doesn't
    // enlarge the view each time.
    mainCamera->SetOrthographicSize(
        FitOrthographicSize(originalOrthographicSize, float(mainCamera->PixelWidth()), float(mainCamera->PixelHeight())));
}

void CameraController::ShakeCamera(int index) {
    if (cameraShake != nullptr) cameraShake->Shake(index);
}
void CameraController::ShakeCamera(const std::string& name) {
    if (cameraShake != nullptr) cameraShake->Shake(name);
}
void CameraController::StopShake() {
    if (cameraShake != nullptr) cameraShake->StopShaking();
}
void CameraController::ConstantShakeCamera(int index) {
    if (cameraShake != nullptr) cameraShake->ConstantShake(index);
}
void CameraController::ConstantShakeCamera(const std::string& name) {
    if (cameraShake != nullptr) cameraShake->ConstantShake(name);
}
void CameraController::StopConstantShake() {
    if (cameraShake != nullptr) cameraShake->StopConstantShaking();
}

void CameraController::SetCameraBoundaries(engine::NumericBoundaries* boundaries) {
    // Kept here as well as in the follow, because the switch and the edge getters below read this
    // copy. Without a follow it is only stored.
    numericBoundaries = engine::Ref<engine::NumericBoundaries>(boundaries);
    if (cameraFollow != nullptr) cameraFollow->boundaries = numericBoundaries;
}

void CameraController::SetEnableCameraBoundaries(bool enabled) {
    // SetCameraBoundaries has to come first, as there is otherwise nothing to switch.
    if (numericBoundaries == nullptr) {
        engine::Log::Error("CameraController.SetEnableCameraBoundaries: no boundaries were set");
        return;
    }
    numericBoundaries->useNumericBoundaries = enabled;
}

// 0 also stands for having no boundaries, so a caller can't tell that from an edge that lies at 0.
float CameraController::TopBoundarie() const { return numericBoundaries != nullptr ? numericBoundaries->topBoundary : 0.f; }
float CameraController::BottomBoundarie() const {
    return numericBoundaries != nullptr ? numericBoundaries->bottomBoundary : 0.f;
}
float CameraController::LeftBoundarie() const { return numericBoundaries != nullptr ? numericBoundaries->leftBoundary : 0.f; }
float CameraController::RightBoundarie() const {
    return numericBoundaries != nullptr ? numericBoundaries->rightBoundary : 0.f;
}

// The orthographic size is half the view's height, hence the doubling; without a camera it gives
// 0.
float CameraController::HeightCam() const { return 2 * CurrentOrthoSizeCam(); }
float CameraController::WidthCam() const { return mainCamera != nullptr ? HeightCam() * mainCamera->Aspect() : 0.f; }

engine::Vector2 CameraController::CurrentCamPos() const {
    engine::Vector3 p = GetTransform()->Position();
    return {p.x, p.y};
}

void CameraController::SmoothMoveCameraToPos(engine::Vector3 pos, float speed, engine::Ease ease,
                                             std::function<void()> callback) {
    engine::Ref<engine::Transform> t(GetTransform());
    // Stops tweens already running on this transform, such as an earlier move, before the new one
    // starts; doing it afterwards would stop the new one as well.
    engine::Tweens::KillByTarget(t);
    engine::Vector3 here = t->Position();
    // The camera keeps its own z and pos.z is ignored, so a target on the world plane doesn't pull
    // the camera into it. Speed is in units per second: from (0, 0) to (3, 4) is 5 units, which
    // takes 2 seconds at 2.5.
    auto tween = engine::Tweens::DOMove(t, {pos.x, pos.y, here.z}, speed).SetSpeedBased().SetEase(ease);
    if (callback) tween.OnComplete(std::move(callback));
}

}  // namespace GameTool
