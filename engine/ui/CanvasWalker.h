#pragma once
#include <vector>

namespace engine {

class Canvas;
class Graphic;
class RectTransform;
class Transform;

// Walks a root canvas's tree in drawing order (parents before children, siblings in order, so
// later siblings draw on top), the single source of the order both drawing and hit-testing use.
// Inactive objects, disabled graphics, nested canvases that override sorting (roots of their
// own) and disabled canvases with their trees are skipped; canvas groups and masks are applied on the way down.
class CanvasWalker {
public:
    struct Visit {
        Graphic* graphic = nullptr;
        float alpha = 1;             // of the canvas groups above
        bool blocksRaycasts = true;  // every group above blocks raycasts
        bool drawn = true;           // false for a mask's hidden graphic
    };
    class Visitor {
    public:
        virtual ~Visitor() = default;
        virtual void OnGraphic(const Visit& visit) = 0;
        // Around the children of an object with an enabled mask.
        virtual void OnEnterMask(const RectTransform& mask) {}
        virtual void OnExitMask() {}
    };

    static void Walk(Canvas& root, Visitor& visitor);
    // The root canvases in drawing order: camera mode first by sorting layer and order, then
    // overlays by sorting order; ties in creation order. Each is fitted to the picture.
    static std::vector<Canvas*> SortedRoots();

private:
    static void WalkNode(Transform* node, const Canvas& root, float alpha, bool blocks, Visitor& visitor);
};

}  // namespace engine
