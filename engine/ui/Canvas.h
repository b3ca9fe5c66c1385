#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"

namespace engine {

class Camera;
class RectTransform;

// The root of a UI tree. A root canvas covers the whole picture: its rect transform is kept at
// Size() (canvas units: picture pixels divided by ScaleFactor()) with its bottom-left corner at
// the origin, so the world positions of everything under it are canvas units. With a
// CanvasScaler on the same object (the usual case) the canvas is 1080 x 1920 on a 9:16 picture.
//
// Drawing: camera-mode canvases first (by sorting layer, then sorting order), then overlay
// canvases (by sorting order); equal keys keep creation order. A canvas under another canvas is
// part of that canvas's tree unless it overrides sorting, which makes it a root of its own.
class Canvas : public Behaviour {
public:
    // ScreenSpaceCamera canvases belong to the camera's picture and draw before the overlays;
    // both cover the whole picture.
#define NC_CANVAS_RENDER_MODE_LIST(X) X(ScreenSpaceOverlay) X(ScreenSpaceCamera)
    NC_ENUM_CLASS(RenderMode, NC_CANVAS_RENDER_MODE_LIST);

    Canvas();
    ~Canvas() override;

    RenderMode GetRenderMode() const { return renderMode_; }
    void SetRenderMode(RenderMode mode) { renderMode_ = mode; }
    Camera* WorldCamera() const;
    void SetWorldCamera(Camera* camera);
    float PlaneDistance() const { return planeDistance_; }
    void SetPlaneDistance(float d) { planeDistance_ = d; }
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    const std::string& SortingLayerName() const { return sortingLayer_; }
    void SetSortingLayerName(std::string name) { sortingLayer_ = std::move(name); }
    bool OverrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool value) { overrideSorting_ = value; }

    // Canvas units to picture pixels: the scaler's factor when there is an enabled one on the
    // object, else the factor set here (default 1: one unit per pixel).
    float ScaleFactor() const;
    void SetScaleFactor(float factor);
    // The canvas size in canvas units.
    Vector2 Size() const;
    // A root draws its own tree: not under another canvas, or overriding sorting.
    bool IsRootCanvas() const;
    // The root canvas this one draws with (itself when it is a root).
    Canvas* RootCanvas();
    // The canvas a UI object draws on: the nearest enabled canvas at or above it (null when none).
    static Canvas* Of(const GameObject* object);

    // Picture pixels to canvas units and back.
    Vector2 PictureToCanvas(Vector2 pixels) const { return pixels / ScaleFactor(); }
    Vector2 CanvasToPicture(Vector2 units) const { return units * ScaleFactor(); }

    // Places a root canvas's rect transform over the picture (done before every UI pass).
    void FitToPicture();
    // Every live canvas, oldest first.
    static std::vector<Canvas*> All();
    uint64_t CreationIndex() const { return creationIndex_; }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera_;
    float planeDistance_ = 100;
    int sortingOrder_ = 0;
    std::string sortingLayer_ = "Default";
    bool overrideSorting_ = false;
    float scaleFactor_ = 1;
    uint64_t creationIndex_;
    bool warnedNoRect_ = false;
};

}  // namespace engine

NC_ENUM_NAMES(engine::Canvas::RenderMode, NC_CANVAS_RENDER_MODE_LIST);
