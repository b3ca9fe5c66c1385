/*
 * Builds a cabinet out of plain shapes and switches it between free and taken. Create makes both
 * looks at once and leaves the cabinet free; Init later shows one and hides the other. The
 * trigger's enabled flag also records which look is current, so code that toggles the trigger
 * elsewhere would make Init skip its change.
 */
#include "Night/Objects/CabinetItem.h"

#include "GameTool/Audio/AudioManager.h"
#include "Night/Objects/ObjectLook.h"
#include "engine/physics/BoxCollider2D.h"

namespace Night {

engine::Ref<CabinetItem> CabinetItem::Create(engine::Transform* parent, engine::Vector2 at) {
    using namespace engine;
    auto go = GameObject::Create("Cabinet", parent);
    go->SetTag("Cabinet");
    go->GetTransform()->SetPosition({at.x, at.y, 0});
    auto cabinet = go->AddComponent<CabinetItem>();
    Transform* t = go->GetTransform();
    ObjectLook::Shape(t, "Outline", "Square", {0, 0}, {1.1f, 1.6f}, ObjectLook::Outline(), "Object", 1);
    ObjectLook::Shape(t, "Body", "Square", {0, 0}, {0.95f, 1.45f}, ObjectLook::Cabinet(), "Object", 2);
    auto open = GameObject::Create("Open", t);
    ObjectLook::Shape(open->GetTransform(), "Split", "Square", {0, 0}, {0.06f, 1.3f}, ObjectLook::Outline(), "Object", 3);
    auto closed = GameObject::Create("Closed", t);
    ObjectLook::Shape(closed->GetTransform(), "Split", "Square", {0, 0}, {0.06f, 1.3f}, ObjectLook::Outline(), "Object", 3);
    ObjectLook::Shape(closed->GetTransform(), "Lock", "Square", {0, 0.05f}, {0.26f, 0.22f}, ObjectLook::Busy(), "Object", 4);
    ObjectLook::Shape(closed->GetTransform(), "Shackle", "Ring", {0, 0.2f}, {0.2f, 0.2f}, ObjectLook::Busy(), "Object", 4);
    // Matches the starting fields: not occupied, trigger enabled, open look shown.
    closed->SetActive(false);
    cabinet->openCabinet = open;
    cabinet->closeCabinet = closed;
    auto trigger = go->AddComponent<BoxCollider2D>();
    trigger->SetSize({1.3f, 1.8f});
    trigger->SetIsTrigger(true);
    cabinet->mybox = trigger;
    return cabinet;
}

// The flags are set first, so they are right even when there is no trigger or nothing changes.
// Init(false) on a free cabinet disables the trigger, plays the closing sound and shows the lock;
// a second Init(false) finds the trigger already off and returns without a sound.
void CabinetItem::Init(bool state) {
    stateCabinet = !state;
    occupied = stateCabinet;
    if (mybox == nullptr) return;
    auto sound = [](GameTool::eSoundName s) {
        if (GameTool::AudioManager::IsInstanceValid()) GameTool::AudioManager::Instance()->Shot(s);
    };
    if (state && !mybox->Enabled()) {
        mybox->SetEnabled(true);
        sound(GameTool::eSoundName::OpenCabinet);
    } else if (!state && mybox->Enabled()) {
        mybox->SetEnabled(false);
        sound(GameTool::eSoundName::CloseCabinet);
    } else {
        return;
    }
    if (openCabinet != nullptr) openCabinet->SetActive(state);
    if (closeCabinet != nullptr) closeCabinet->SetActive(!state);
}

}  // namespace Night
