/*
 * Owns the drawing backend and runs it from two systems in the draw phase, one that opens the
 * frame and draws the world and one that closes it. Both work on a single shared state, whose open
 * flag makes the closing step do nothing unless a frame was begun. Without a backend both return
 * at once.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <tuple>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/InstanceList.h"
#include "engine/render/Renderer.h"
#include "engine/render/RendererComponent.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {
struct RenderState {
    std::unique_ptr<Renderer> backend;
    // Ids for removing the systems later; an empty list means that they are not hooked in.
    std::vector<int> systems;
    long framesDrawn = 0;
    bool frameOpen = false;
};

// Built on first use, so it does not depend on the order in which static objects are set up.
RenderState& S() {
    static RenderState s;
    return s;
}

bool Drawable(const RendererComponent* r) {
    GameObject* go = r->GetGameObject();
    return r->IsActiveAndEnabled() && go && !go->IsPendingDestroy();
}
}  // namespace

void RenderSystem::Install(std::unique_ptr<Renderer> renderer) {
    auto& s = S();
    s.backend = std::move(renderer);
    // A new backend has no picture yet, and SaveScreenshot relies on this count to know it.
    s.framesDrawn = 0;
    s.frameOpen = false;
    if (s.backend) Screen::SetSize(s.backend->Width(), s.backend->Height());
    // A second Install only swaps the backend; adding the systems again would draw the world twice
    // a frame.
    if (s.systems.empty()) {
        s.systems.push_back(Application::AddSystem(FramePhase::Draw, [] { DrawWorld(); }, kWorldOrder));
        s.systems.push_back(Application::AddSystem(FramePhase::Draw, [] { EndFrame(); }, kPresentOrder));
    }
}

void RenderSystem::Shutdown() {
    auto& s = S();
    for (int id : s.systems) Application::RemoveSystem(id);
    s.systems.clear();
    s.backend.reset();
    s.frameOpen = false;
    Screen::SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight);
}

Renderer* RenderSystem::Current() { return S().backend.get(); }

long RenderSystem::FramesDrawn() { return S().framesDrawn; }

void RenderSystem::DrawWorld() {
    Renderer* r = Current();
    if (!r) return;
    Camera* camera = Camera::Main();
    // Without a camera the frame still opens, in black, so that an overlay can draw and EndFrame
    // has a frame to end.
    r->BeginFrame(camera ? camera->BackgroundColor() : Color::Black());
    S().frameOpen = true;
    Screen::SetSize(r->Width(), r->Height());
    // Runs before the camera check so that renderers learn they are no longer seen, and before
    // sorting so that the list reflects what the callbacks changed.
    UpdateVisibility(camera);
    if (!camera) return;
    for (RendererComponent* rc : SortedRenderers())
        if (rc->IsVisible()) Lifecycle::Guard(rc, "Draw", [&] { rc->Draw(*r, *camera); });
}

void RenderSystem::EndFrame() {
    Renderer* r = Current();
    if (!r || !S().frameOpen) return;
    r->EndFrame();
    S().frameOpen = false;
    ++S().framesDrawn;
}

void RenderSystem::UpdateVisibility(const Camera* camera) {
    Rect view = camera ? camera->WorldRect() : Rect{};
    for (RendererComponent* rc : InstanceList<RendererComponent>::Alive()) {
        GameObject* go = rc->GetGameObject();
        if (!go || go->IsPendingDestroy()) continue;  // going away: no callbacks
        // A disabled renderer counts as not visible and is told so; the empty view is never tested
        // when there is no camera.
        bool visible = camera && Drawable(rc) && rc->Bounds().Overlaps(view);
        rc->SetVisibleFromCamera(visible);
    }
}

std::vector<RendererComponent*> RenderSystem::SortedRenderers() {
    struct Entry {
        int rank, order;
        uint64_t creation;
        RendererComponent* renderer;
    };
    std::vector<Entry> entries;
    for (RendererComponent* rc : InstanceList<RendererComponent>::Alive())
        if (Drawable(rc)) entries.push_back({rc->SortingLayerRank(), rc->SortingOrder(), rc->CreationIndex(), rc});
    // Rank decides first, so rank 0, order 5 draws before rank 1, order -3. The creation index
    // settles ties, because std::sort alone may reorder equal entries from one frame to the next.
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return std::tie(a.rank, a.order, a.creation) < std::tie(b.rank, b.order, b.creation);
    });
    std::vector<RendererComponent*> out;
    out.reserve(entries.size());
    for (auto& e : entries) out.push_back(e.renderer);
    return out;
}

bool RenderSystem::SaveScreenshot(const std::string& path) {
    Renderer* r = Current();
    if (!r) {
        Log::Error("Cannot write the screenshot " + path + ": drawing is not set up");
        return false;
    }
    if (S().framesDrawn == 0) {
        DrawWorld();
        EndFrame();
    }
    return r->SavePng(path);
}

}  // namespace engine
