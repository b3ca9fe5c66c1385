#pragma once
#include <optional>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector3.h"

namespace engine {

// An orthographic camera looking down the z axis at its transform's x and y. It shows
// 2 x OrthographicSize() world units of height and Aspect() times that of width over the whole
// screen. The view does not turn with the transform's rotation.
// Screen points are pixels from the bottom-left; viewport points run 0..1 over the screen.
class Camera : public Component {
public:
    static constexpr const char* kMainCameraTag = "MainCamera";

    Camera();

    // The camera the world is drawn through: the first active camera tagged "MainCamera", else
    // the first active camera; null when there is none.
    static Camera* Main();

    float OrthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float size);  // half the visible height, world units; kept above 0
    // Width over height: the screen's unless set; ResetAspect follows the screen again.
    float Aspect() const;
    void SetAspect(float aspect);
    void ResetAspect() { aspect_.reset(); }
    // Kept for set-up code; the camera always projects orthographically.
    bool Orthographic() const { return orthographic_; }
    void SetOrthographic(bool value) { orthographic_ = value; }
    Color BackgroundColor() const { return background_; }
    void SetBackgroundColor(Color c) { background_ = c; }

    int PixelWidth() const;
    int PixelHeight() const;
    // Screen pixels per world unit.
    float PixelsPerUnit() const;
    // The world rectangle in view.
    Rect WorldRect() const;

    // z of a screen point is its distance in front of the camera along z.
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;

private:
    Vector3 Centre() const;

    float orthographicSize_ = 5;
    std::optional<float> aspect_;
    bool orthographic_ = true;
    Color background_ = Color::FromBytes(49, 77, 121);
};

}  // namespace engine
