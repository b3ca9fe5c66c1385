/*
 * Puts the usable root canvases in order and walks each tree depth first, reporting graphics and
 * masks to a visitor. Group alpha and raycast blocking travel down the recursion by value, so what
 * one branch changes never reaches its siblings. SortedRoots also fits each canvas to the picture
 * before returning it, so callers get roots that are ready to walk.
 */
#include "engine/ui/CanvasWalker.h"

#include <algorithm>
#include <tuple>

#include "engine/core/GameObject.h"
#include "engine/render/SortingLayers.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"

namespace engine {
namespace {
bool Usable(const Component* c) { return c->IsActiveAndEnabled(); }
}  // namespace

std::vector<Canvas*> CanvasWalker::SortedRoots() {
    struct Entry {
        int mode, layer, order;
        uint64_t creation;
        Canvas* canvas;
    };
    std::vector<Entry> entries;
    for (Canvas* c : Canvas::All()) {
        if (!Usable(c) || !c->IsRootCanvas()) continue;
        bool camera = c->GetRenderMode() == Canvas::RenderMode::ScreenSpaceCamera;
        // Overlays all get layer 0, so their sorting layer name has no effect and the sorting
        // order decides.
        entries.push_back({camera ? 0 : 1, camera ? SortingLayers::Rank(c->SortingLayerName()) : 0, c->SortingOrder(),
                           c->CreationIndex(), c});
    }
    // std::sort does not keep equal elements in place, so the creation index is the last key to
    // make ties come out the same each time.
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return std::tie(a.mode, a.layer, a.order, a.creation) < std::tie(b.mode, b.layer, b.order, b.creation);
    });
    std::vector<Canvas*> out;
    for (auto& e : entries) {
        e.canvas->FitToPicture();
        out.push_back(e.canvas);
    }
    return out;
}

void CanvasWalker::Walk(Canvas& root, Visitor& visitor) {
    GameObject* go = root.GetGameObject();
    if (!go || !Usable(&root)) return;
    WalkNode(go->GetTransform(), root, 1, true, visitor);
}

void CanvasWalker::WalkNode(Transform* node, const Canvas& root, float alpha, bool blocks, Visitor& visitor) {
    GameObject* go = node->GetGameObject();
    if (!go->ActiveInHierarchy() || go->IsPendingDestroy()) return;
    if (auto canvas = go->GetComponent<Canvas>(); canvas && canvas.Get() != &root) {
        if (!canvas->Enabled()) return;        // a switched-off canvas hides its tree
        if (canvas->IsRootCanvas()) return;    // drawn on its own
    }
    for (auto& group : go->GetComponents<CanvasGroup>()) {
        if (!group->Enabled()) continue;
        // Drops what was gathered so far, then applies this group's own settings: a 0.5 group
        // under a 0.5 parent gives 0.25, but 0.5 when it ignores parents.
        if (group->IgnoreParentGroups()) {
            alpha = 1;
            blocks = true;
        }
        alpha *= group->Alpha();
        blocks = blocks && group->BlocksRaycasts();
    }
    auto mask = go->GetComponent<Mask>();
    bool masking = mask && Usable(mask.Get()) && go->GetRectTransform();
    // The mask's own graphic is reported before the mask is entered, so only outer masks clip it.
    // A hidden one is still reported, with drawn false.
    if (auto graphic = go->GetComponent<Graphic>(); graphic && Usable(graphic.Get()))
        visitor.OnGraphic({graphic.Get(), alpha, blocks, !masking || mask->ShowMaskGraphic()});
    if (masking) visitor.OnEnterMask(*go->GetRectTransform());
    // Children are read by index: a visitor never changes the hierarchy.
    for (int i = 0; i < node->ChildCount(); ++i) WalkNode(node->GetChild(i), root, alpha, blocks, visitor);
    if (masking) visitor.OnExitMask();
}

}  // namespace engine
