/*
 * Draws the outlines of the physics colliders in screen space and then runs extra drawers
 * registered by other code. Install adds two frame systems: one flips the shared on flag when F3
 * is pressed, the other draws while that flag is set. Collider geometry is read from the Box2D
 * fixtures at each draw, so nothing is cached between frames.
 */
#include "engine/physics/PhysicsDebugOverlay.h"

#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>

#include <cmath>
#include <map>

#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {
struct State {
    bool on = false;
    // Only counts up from 1, so the id of a removed drawer is not handed out again.
    int nextId = 1;
    std::map<int, PhysicsDebugOverlay::Drawer> drawers;
};

State& S() {
    static State s;
    return s;
}

// Takes each point from the body's local space to the world and then to the screen. Shapes other
// than circles and polygons give an empty list.
std::vector<Vector2> Outline(const b2Fixture* f, const Camera& camera) {
    std::vector<Vector2> pts;
    const b2Transform& xf = f->GetBody()->GetTransform();
    auto screen = [&](b2Vec2 local) {
        b2Vec2 w = b2Mul(xf, local);
        return Vector2(camera.WorldToScreenPoint({w.x, w.y, 0}));
    };
    if (f->GetType() == b2Shape::e_circle) {
        auto* c = static_cast<const b2CircleShape*>(f->GetShape());
        // A circle becomes 24 points, 15 degrees apart; i = 6 is a quarter turn.
        for (int i = 0; i < 24; ++i) {
            float a = float(i) / 24 * 6.2831853f;
            pts.push_back(screen({c->m_p.x + c->m_radius * std::cos(a), c->m_p.y + c->m_radius * std::sin(a)}));
        }
    } else if (f->GetType() == b2Shape::e_polygon) {
        auto* p = static_cast<const b2PolygonShape*>(f->GetShape());
        for (int i = 0; i < p->m_count; ++i) pts.push_back(screen(p->m_vertices[i]));
    }
    return pts;
}
}  // namespace

void PhysicsDebugOverlay::Install() {
    static const bool installed = [] {
        Application::AddSystem(FramePhase::Input, [] {
            if (Input::GetKeyDown(KeyCode::F3)) Toggle();
        }, Input::kLatchOrder + 1);
        Application::AddSystem(FramePhase::Draw, [] {
            if (!S().on) return;
            Renderer* r = RenderSystem::Current();
            Camera* cam = Camera::Main();
            // Both are looked up at every draw; without a renderer or a main camera the frame is
            // skipped.
            if (r && cam) Draw(*r, *cam);
        }, kDrawOrder);
        return true;
    }();
    (void)installed;
}

bool PhysicsDebugOverlay::IsOn() { return S().on; }
void PhysicsDebugOverlay::SetOn(bool on) { S().on = on; }

int PhysicsDebugOverlay::AddDrawer(Drawer drawer) {
    int id = S().nextId++;
    S().drawers[id] = std::move(drawer);
    return id;
}

void PhysicsDebugOverlay::RemoveDrawer(int id) { S().drawers.erase(id); }

// Does not look at the on flag, so a direct call draws even while the overlay is off.
void PhysicsDebugOverlay::Draw(Renderer& renderer, const Camera& camera) {
    const Color solid = Color::FromBytes(80, 230, 120), trigger = Color::FromBytes(250, 210, 60);
    for (Collider2D* c : PhysicsWorld::Colliders())
        for (b2Fixture* f : c->Fixtures()) {
            auto pts = Outline(f, camera);
            // Also skips the empty outline of a shape type that Outline does not handle.
            if (pts.size() < 2) continue;
            Color color = c->IsTrigger() ? trigger : solid;
            renderer.DrawPolyline(pts, LineStyle{2, 2, color, color, true});
        }
    // Iterates over a copy, so a drawer may add or remove drawers while it runs; the change shows
    // at the next draw.
    auto drawers = S().drawers;
    for (auto& [id, d] : drawers) d(renderer, camera);
}

}  // namespace engine
