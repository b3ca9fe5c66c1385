/*
 * Builds a floor pipe with a sliding lid and runs its opening. OpenHolepipe uncovers the hole and
 * starts a named routine that covers it again after a delay. Apart from that, the pipe listens for
 * the end of the night, won or lost, to hide its waypoint arrow. Listeners are added in Start and
 * removed in OnDestroy, so the dispatcher keeps no callback to a destroyed pipe.
 */
#include "Night/Objects/HolepipeControl.h"

#include "Data/Profile/GameData.h"
#include "GameTool/Audio/AudioManager.h"
#include "GameTool/Events/EventDispatcher.h"
#include "GameTool/Palette.h"
#include "Night/Objects/ObjectLook.h"
#include "Night/Objects/ObjectiveArrow.h"
#include "engine/physics/BoxCollider2D.h"

namespace Night {
using GameTool::EventID;

engine::Ref<HolepipeControl> HolepipeControl::Create(engine::Transform* parent, engine::Vector2 at) {
    using namespace engine;
    auto go = GameObject::Create("Holepipe", parent);
    go->SetTag("Holepipe");
    go->GetTransform()->SetPosition({at.x, at.y, 0});
    auto pipe = go->AddComponent<HolepipeControl>();
    Transform* t = go->GetTransform();
    ObjectLook::Shape(t, "Rim", "Square", {0, 0}, {1.3f, 1.0f}, ObjectLook::Outline(), "Floor", 2);
    ObjectLook::Shape(t, "Hole", "Square", {0, 0}, {1.1f, 0.8f}, GameTool::Palette::Darkness, "Floor", 3);
    // The plate and its three slots share this holder, so moving it moves the whole lid. SetLid
    // reaches it as the parent of the plate, so the plate must stay its direct child.
    auto lidHolder = GameObject::Create("Lid", t);
    pipe->holepipe = ObjectLook::Shape(lidHolder->GetTransform(), "LidPlate", "Square", {0, 0}, {1.2f, 0.9f}, ObjectLook::Vent(), "Floor", 4);
    for (int i = -1; i <= 1; ++i)
        ObjectLook::Shape(lidHolder->GetTransform(), "Slot", "Square", {0, float(i) * 0.25f}, {0.9f, 0.08f}, ObjectLook::Outline(), "Floor", 5);
    auto self = go->AddComponent<SpriteRenderer>();
    self->SetSprite("Circle");
    // Alpha 0 keeps this renderer unseen; the visible pipe is made of the child shapes.
    self->SetColor(Color(0, 0, 0, 0));
    self->SetSortingLayerName("Floor");
    auto trigger = go->AddComponent<BoxCollider2D>();
    trigger->SetSize({1.2f, 0.9f});
    trigger->SetIsTrigger(true);
    pipe->wayholepoint = ObjectLook::Waypoint(t, ObjectLook::Vent());
    return pipe;
}

void HolepipeControl::Start() {
    GameTool::EventDispatcher::RegisterListener(EventID::Lose, GameTool::EventCallback::Bind(this, &HolepipeControl::HideArrow));
    GameTool::EventDispatcher::RegisterListener(EventID::Victory, GameTool::EventCallback::Bind(this, &HolepipeControl::HideArrow));
    listening_ = true;
}

void HolepipeControl::OnDestroy() {
    // A pipe destroyed before its Start has registered nothing, so there is nothing to remove.
    if (!listening_) return;
    GameTool::EventDispatcher::RemoveListener(EventID::Lose, GameTool::EventCallback::Bind(this, &HolepipeControl::HideArrow));
    GameTool::EventDispatcher::RemoveListener(EventID::Victory, GameTool::EventCallback::Bind(this, &HolepipeControl::HideArrow));
}

// Gives the event callbacks a method without parameters to bind.
void HolepipeControl::HideArrow() { ShowWayPoint(false); }

void HolepipeControl::ShowWayPoint(bool show) { ObjectiveArrow::Show(wayholepoint, show); }

void HolepipeControl::SetLid(bool open) {
    // Open: the lid slides off the hole.
    if (holepipe != nullptr)
        if (engine::Transform* lid = holepipe->GetTransform()->Parent()) lid->SetLocalPosition({0, open ? 0.75f : 0.f, 0});
}

void HolepipeControl::OpenHolepipe() {
    // A closing still pending from an earlier drop is cancelled first; otherwise it would shut the
    // lid partway through the new opening.
    StopRoutine("DelayCloseHolepipe");
    state_holepipe = STATE_HOLEPIPE::OPEN;
    ++drops;
    SetLid(true);
    if (GameTool::AudioManager::IsInstanceValid()) GameTool::AudioManager::Instance()->Shot(GameTool::eSoundName::DoorOpen);
    StartRoutine("DelayCloseHolepipe", DelayCloseHolepipe());
}

engine::Routine HolepipeControl::DelayCloseHolepipe() {
    co_await GameTool::GameData::delay_timeCloseHolepipe;
    state_holepipe = STATE_HOLEPIPE::CLOSE;
    SetLid(false);
    if (GameTool::AudioManager::IsInstanceValid()) GameTool::AudioManager::Instance()->Shot(GameTool::eSoundName::DoorClose);
}

void HolepipeControl::OnBecameInvisible() {
    // Only a monster steered by the player looks for a pipe; that mode shows the nearest pipe's
    // arrow through the level (SetDistanceHolepipe).
}

}  // namespace Night
