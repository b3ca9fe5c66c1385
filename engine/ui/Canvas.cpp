/*
 * Fits a root canvas's rectangle to the screen, measured in canvas units: pixels divided by the
 * scale factor. A nested canvas is not fitted and takes its factor from the nearest enabled canvas
 * above it. The fit runs on waking, on enabling and when a new factor is set.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/InstanceList.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {
uint64_t nextCreation = 0;

// Size divides by the factor, so zero, negative, tiny and non-finite values are refused.
bool Usable(float factor) { return std::isfinite(factor) && factor > 1e-4f; }
}  // namespace

Canvas::Canvas() : creationIndex_(++nextCreation) {
    UiSystem::Install();
    InstanceList<Canvas>::Add(this);
}

Canvas::~Canvas() = default;

Camera* Canvas::WorldCamera() const { return worldCamera_.Get(); }
void Canvas::SetWorldCamera(Camera* camera) { worldCamera_ = Ref<Camera>(camera); }

void Canvas::Awake() { FitToPicture(); }
void Canvas::OnEnable() { FitToPicture(); }

// A nested canvas defers upward until a root answers. There an enabled scaler with a usable factor
// wins over the stored one, which remains the fallback.
float Canvas::ScaleFactor() const {
    if (!IsRootCanvas()) {
        GameObject* go = GetGameObject();
        Transform* parent = go ? go->GetTransform()->Parent() : nullptr;
        if (Canvas* above = parent ? Of(parent->GetGameObject()) : nullptr) return above->ScaleFactor();
    }
    auto* go = GetGameObject();
    if (auto scaler = go ? go->GetComponent<CanvasScaler>() : Ref<CanvasScaler>(); scaler && scaler->Enabled()) {
        float f = scaler->ScaleFactor();
        if (Usable(f)) return f;
    }
    return scaleFactor_;
}

void Canvas::SetScaleFactor(float factor) {
    if (!Usable(factor)) {
        Log::Warning("Canvas " + Name() + ": scale factor " + std::to_string(factor) + " ignored");
        return;
    }
    scaleFactor_ = factor;
    FitToPicture();
}

Vector2 Canvas::Size() const {
    float f = ScaleFactor();
    return {float(Screen::Width()) / f, float(Screen::Height()) / f};
}

// Sorting override makes a canvas count as root even below another one, so it is also fitted to
// the screen and uses its own factor. Otherwise the search starts at the parent and disabled
// canvases do not count.
bool Canvas::IsRootCanvas() const {
    if (overrideSorting_) return true;
    GameObject* go = GetGameObject();
    if (!go) return true;
    for (Transform* t = go->GetTransform()->Parent(); t; t = t->Parent())
        if (auto c = t->GetGameObject()->GetComponent<Canvas>(); c && c->Enabled()) return false;
    return true;
}

Canvas* Canvas::RootCanvas() {
    Canvas* c = this;
    while (!c->IsRootCanvas()) {
        Transform* parent = c->GetGameObject()->GetTransform()->Parent();
        Canvas* above = parent ? Of(parent->GetGameObject()) : nullptr;
        if (!above) break;
        c = above;
    }
    return c;
}

// The search includes the object itself, so callers looking for a canvas above pass the parent.
Canvas* Canvas::Of(const GameObject* object) {
    for (Transform* t = object ? object->GetTransform() : nullptr; t; t = t->Parent())
        if (auto c = t->GetGameObject()->GetComponent<Canvas>(); c && c->Enabled()) return c.Get();
    return nullptr;
}

void Canvas::FitToPicture() {
    GameObject* go = GetGameObject();
    if (!go || !IsRootCanvas()) return;
    RectTransform* rt = go->GetRectTransform();
    if (!rt) {
        // Fitting can run many times, so the flag limits this to one warning per canvas.
        if (!warnedNoRect_) Log::Warning("Canvas " + Name() + " has no RectTransform (create it with CreateUI)");
        warnedNoRect_ = true;
        return;
    }
    Vector2 size = Size();
    rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt->SetPivot({0.5f, 0.5f});
    rt->SetSizeDelta(size);
    rt->SetLocalRotation(0);
    rt->SetLocalScale({1, 1, 1});
    // With a central pivot this puts the lower-left corner at the origin: 1920x1080 at factor 2 is
    // 960x540, centred on (480, 270).
    rt->SetPosition({size.x / 2, size.y / 2, 0});
}

std::vector<Canvas*> Canvas::All() { return InstanceList<Canvas>::Alive(); }

}  // namespace engine
