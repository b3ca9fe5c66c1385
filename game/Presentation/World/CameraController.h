#pragma once
#include <functional>
#include <string>

#include "GameTool/SingletonComponent.h"
#include "engine/camera/CameraFollow.h"
#include "engine/camera/CameraShake.h"
#include "engine/camera/NumericBoundaries.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenTypes.h"

namespace GameTool {

// The scene camera's facade: follow targets, size changes and the fit to the screen's shape,
// shake presets, boundaries, screen edges in world units and a speed-based move.
class CameraController : public SingletonComponent<CameraController> {
public:
    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<engine::CameraFollow> cameraFollow;
    engine::Ref<engine::CameraShake> cameraShake;
    engine::Ref<engine::NumericBoundaries> numericBoundaries;
    float originalOrthographicSize = 8.5f;

    // Follow.
    void SetFollow(engine::Transform* target, float offsetX, float offsetY, float influenceH, float influenceV);
    void ClearAllFollow();
    void ClearFollow(int index);  // an index out of range is logged and ignored
    void ClearFollow(engine::Transform* target);
    void SetCameraFollow(bool follow);
    void SetFixedUpdateType();
    void SetLateUpdateType();
    void SetManualUpdateType();
    void AutoReferences();

    // Size.
    void ChangeOrthorSizeCamera(float value);
    void ChangeOrthorSizeCameraSmooth(float value, float speed);
    float CurrentOrthoSizeCam() const;
    void ChangeCameraSizeFollowResolution();
    // The fitted size for a picture of that many pixels (16:9 reference).
    static float FitOrthographicSize(float originalSize, float pixelWidth, float pixelHeight);

    // Shake.
    void ShakeCamera(int index);
    void ShakeCamera(const std::string& name);
    void StopShake();
    void ConstantShakeCamera(int index);
    void ConstantShakeCamera(const std::string& name);
    void StopConstantShake();

    // Boundaries.
    void SetCameraBoundaries(engine::NumericBoundaries* boundaries);
    void SetEnableCameraBoundaries(bool enabled);
    float TopBoundarie() const;
    float BottomBoundarie() const;
    float LeftBoundarie() const;
    float RightBoundarie() const;

    // Screen in world units.
    float HeightCam() const;
    float WidthCam() const;
    engine::Vector2 CurrentCamPos() const;
    float MaxPosXWithScreen() const { return CurrentCamPos().x + WidthCam() / 2; }
    float MinPosXWithScreen() const { return CurrentCamPos().x - WidthCam() / 2; }
    float MaxPosYWithScreen() const { return CurrentCamPos().y + HeightCam() / 2; }
    float MinPosYWithScreen() const { return CurrentCamPos().y - HeightCam() / 2; }

    // Moves to (pos.x, pos.y) at `speed` world units per second, then calls back.
    void SmoothMoveCameraToPos(engine::Vector3 pos, float speed, engine::Ease ease, std::function<void()> callback);

protected:
    void Awake() override;
    void LateUpdate() override;
};

}  // namespace GameTool
