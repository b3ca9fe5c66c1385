/*
 * Builds the finish band and switches its arrow according to whether the night is running.
 * CheckWaypoint is the one place that decides; it runs when the finish leaves the view and on the
 * Lose and Victory events. Start registers for those events and OnDestroy takes the registrations
 * back.
 */
#include "Night/Objects/Race/TargetMoveEndLevel.h"

#include "GameTool/Events/EventDispatcher.h"
#include "Night/Objects/ObjectLook.h"
#include "Night/Objects/ObjectiveArrow.h"

namespace Night {
using GameTool::EventID;

engine::Ref<TargetMoveEndLevel> TargetMoveEndLevel::Create(engine::Transform* parent, engine::Vector2 at, float width) {
    using namespace engine;
    auto go = GameObject::Create("TargetMoveEnd", parent);
    go->GetTransform()->SetPosition({at.x, at.y, 0});
    auto end = go->AddComponent<TargetMoveEndLevel>();
    // The chequered band across the finish.
    int cells = int(width);
    // Each cell is 1 wide in two rows of 0.5. For a width of 6 the centres run from x -2.5 to 2.5,
    // at y -0.25 and 0.25, and the parity of i + j alternates the colours.
    for (int i = 0; i < cells; ++i)
        for (int j = 0; j < 2; ++j)
            ObjectLook::Shape(go->GetTransform(), "Chequer", "Square", {-width / 2 + 0.5f + float(i), float(j) * 0.5f - 0.25f},
                              {1, 0.5f}, (i + j) % 2 ? Color::White() : ObjectLook::Outline(), "Floor", 3);
    ObjectLook::Label(go->GetTransform(), "FINISH", {0, 0.9f}, 0.6f, Color::White(), 5);
    auto self = go->AddComponent<SpriteRenderer>();
    self->SetSprite("Square");
    self->SetSize({width, 1});
    self->SetDrawMode(SpriteRenderer::DrawMode::Sliced);
    // Alpha 0 leaves the sprite unseen, yet the object itself now has a renderer as wide as the
    // finish.
    self->SetColor(Color(0, 0, 0, 0));
    self->SetSortingLayerName("Floor");
    end->wayarrow = ObjectLook::Waypoint(go->GetTransform(), Color::White());
    return end;
}

void TargetMoveEndLevel::Start() {
    GameTool::EventDispatcher::RegisterListener(EventID::Lose, GameTool::EventCallback::Bind(this, &TargetMoveEndLevel::CheckWaypoint));
    GameTool::EventDispatcher::RegisterListener(EventID::Victory, GameTool::EventCallback::Bind(this, &TargetMoveEndLevel::CheckWaypoint));
    listening_ = true;
}

// Only its own listeners go: the other objects' listeners of the night's end stay registered.
void TargetMoveEndLevel::OnDestroy() {
    // Without a completed Start there is nothing registered to remove.
    if (!listening_) return;
    GameTool::EventDispatcher::RemoveListener(EventID::Lose, GameTool::EventCallback::Bind(this, &TargetMoveEndLevel::CheckWaypoint));
    GameTool::EventDispatcher::RemoveListener(EventID::Victory, GameTool::EventCallback::Bind(this, &TargetMoveEndLevel::CheckWaypoint));
}

void TargetMoveEndLevel::CheckWaypoint() {
    // The running state is asked at the moment of the call, so the same method shows the arrow
    // during the race and hides it after the end.
    ObjectiveArrow::Show(wayarrow, ObjectiveArrow::NightRunning());
}

void TargetMoveEndLevel::OnBecameInvisible() {
    // An arrow that is already shown is left as it is.
    if (!ObjectiveArrow::Shown(wayarrow)) CheckWaypoint();
}

}  // namespace Night
