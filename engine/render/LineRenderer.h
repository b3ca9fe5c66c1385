#pragma once
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector3.h"
#include "engine/render/RendererComponent.h"

namespace engine {

// A line through a list of points, in world space or in its object's local space, with a width
// and a colour that run from the start to the end, optionally closed into a loop.
class LineRenderer : public RendererComponent {
public:
    int PositionCount() const { return int(positions_.size()); }
    // New points are at the origin.
    void SetPositionCount(int count);
    Vector3 GetPosition(int index) const;    // the origin (logged) for a bad index
    void SetPosition(int index, Vector3 p);  // a bad index is logged and ignored
    const std::vector<Vector3>& Positions() const { return positions_; }
    void SetPositions(std::vector<Vector3> positions) { positions_ = std::move(positions); }

    float StartWidth() const { return startWidth_; }
    float EndWidth() const { return endWidth_; }
    void SetStartWidth(float w) { startWidth_ = w; }
    void SetEndWidth(float w) { endWidth_ = w; }
    void SetWidth(float w) { startWidth_ = endWidth_ = w; }
    Color StartColor() const { return startColor_; }
    Color EndColor() const { return endColor_; }
    void SetStartColor(Color c) { startColor_ = c; }
    void SetEndColor(Color c) { endColor_ = c; }
    Color GetColor() const { return startColor_; }
    void SetColor(Color c) { startColor_ = endColor_ = c; }
    bool UseWorldSpace() const { return useWorldSpace_; }
    void SetUseWorldSpace(bool v) { useWorldSpace_ = v; }
    bool Loop() const { return loop_; }
    void SetLoop(bool v) { loop_ = v; }

    // The points in world space.
    std::vector<Vector3> WorldPositions() const;

    Rect Bounds() const override;
    void Draw(Renderer& renderer, const Camera& camera) const override;

private:
    bool ValidIndex(int index, const char* operation) const;

    std::vector<Vector3> positions_;
    float startWidth_ = 0.1f, endWidth_ = 0.1f;
    Color startColor_ = Color::White(), endColor_ = Color::White();
    bool useWorldSpace_ = true;
    bool loop_ = false;
};

}  // namespace engine
