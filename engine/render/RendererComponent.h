#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector3.h"

namespace engine {

class Camera;
class Renderer;

// Base of everything drawn in the world (sprites, world text, lines). Renderers draw by sorting
// layer, then sorting order, then creation order. Once a frame the draw system tests each one's
// bounds against the main camera and, when the answer changes, calls OnBecameVisible() or
// OnBecameInvisible() on the behaviours of its object.
class RendererComponent : public Component {
public:
    RendererComponent();

    const std::string& SortingLayerName() const { return sortingLayer_; }
    void SetSortingLayerName(const std::string& name) { sortingLayer_ = name; }
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    // The drawing rank of the sorting layer (its place in content/sorting_layers.json).
    int SortingLayerRank() const;
    uint64_t CreationIndex() const { return creationIndex_; }

    // The material by name (a plain name until materials exist).
    const std::string& Material() const { return material_; }
    void SetMaterial(const std::string& name) { material_ = name; }

    // Whether the main camera saw the renderer in the last visibility test.
    bool IsVisible() const { return visible_; }

    // The world-space box around what the renderer draws (empty when it draws nothing).
    virtual Rect Bounds() const = 0;
    // Draws through the camera (called only while active, enabled and visible).
    virtual void Draw(Renderer& renderer, const Camera& camera) const = 0;

    // Called by the draw system: records the visibility and notifies the object's behaviours on a change.
    void SetVisibleFromCamera(bool visible);

protected:
    // World corners of a local rectangle through the transform, as a box.
    Rect WorldBox(const Rect& local) const;

private:
    std::string sortingLayer_ = "Default";
    int sortingOrder_ = 0;
    uint64_t creationIndex_;
    std::string material_;
    bool visible_ = false;
};

}  // namespace engine
