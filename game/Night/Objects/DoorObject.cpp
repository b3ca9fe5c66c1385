/*
 * Builds doors and runs their cycle as coroutines. DelayDoor is the spine: it waits for the game
 * to start, awaits Open, holds the door open, then awaits Close. A timed door starts it by itself
 * and restarts it at the end, with CooldownTime counting beside it; a switch door runs it once for
 * each activation. Open and Close move the leaf, switch its collider and have the path grid tested
 * again, in an order that keeps the grid in step with what is solid.
 */
#include "Night/Objects/DoorObject.h"

#include <sstream>

#include "Data/Profile/GameData.h"
#include "Night/GameController.h"
#include "Night/Objects/ObjectLook.h"
#include "engine/nav/GridGraph.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/Tweens.h"

namespace Night {
namespace {
constexpr float kMove = 0.3f;  // the leaf's slide or scale, each way
constexpr float kWarning = 2;  // the blinking line before a timed door closes


// Puts a plain "0" in front, so 5 reads "05" and 4.5 reads "04.5"; a start of 10 would read "010".
std::string CountdownText(float seconds) {
    std::ostringstream out;
    out << seconds;  // the float's shortest form: 5, 4.5 ...
    return "0" + out.str();
}
}  // namespace

engine::Ref<DoorObject> DoorObject::Create(engine::Transform* parent, engine::Vector2 at, engine::Vector2 size,
                                           bool timed, int layer) {
    using namespace engine;
    auto go = GameObject::Create(timed ? "DoorTimed" : "DoorSwitch", parent);
    go->GetTransform()->SetPosition({at.x, at.y, 0});
    auto d = go->AddComponent<DoorObject>();
    d->doorModeRun = timed;
    Transform* t = go->GetTransform();
    // The frame stays: an open door reads as its outline only.
    ObjectLook::Shape(t, "Frame", "Ring", {0, 0}, {size.x + 0.1f, size.y + 0.1f}, ObjectLook::Door(), "Floor", 2);
    auto leaf = GameObject::Create("Leaf", t);
    leaf->SetTag("Door");
    leaf->SetLayer(layer);
    d->door = leaf;
    ObjectLook::Shape(leaf->GetTransform(), "Outline", "Square", {0, 0}, {size.x, size.y}, ObjectLook::Outline(), "Object", 0);
    ObjectLook::Shape(leaf->GetTransform(), "Panel", "Square", {0, 0}, {size.x - 0.12f, size.y - 0.12f}, ObjectLook::Door(), "Object", 1);
    Rigidbody2DDef still;
    still.bodyType = RigidbodyType2D::Kinematic;
    still.reportKinematicContacts = true;  // bots and monsters bump into it, kinematic too
    leaf->AddComponent<Rigidbody2D>()->Apply(still);
    // The solid leaf stops 0.1 short of either side of the passage: a figure walking by through
    // the lane beside it does not brush it, one walking into it does.
    auto box = leaf->AddComponent<BoxCollider2D>();
    // Only the longer side is shortened: a 2 by 0.5 leaf gets a 1.8 by 0.5 box.
    box->SetSize(size.x >= size.y ? Vector2{size.x - 0.2f, size.y} : Vector2{size.x, size.y - 0.2f});
    d->myBox = box;
    d->point1 = 0;
    // A leaf at least as tall as it is wide slides by its whole height, which clears its own
    // place; a wider one slides by 1.
    d->point2 = size.y >= size.x ? size.y : 1;
    if (timed) {
        d->timeOpenTxt = ObjectLook::Label(t, "", {0, 0.05f}, 0.45f, Color::White(), 3);
        d->line = ObjectLook::Shape(t, "WarningLine", "Square", {0, 0}, {size.x + 0.3f, size.y + 0.3f},
                                    ObjectLook::Blood().WithAlpha(0), "Object", 2);
    } else {
        // One switch on each side of the passage, where a walker coming through touches it.
        bool across = size.x >= size.y;  // the door closes a vertical passage
        for (int side = -1; side <= 1; side += 2) {
            // For a 2 by 0.5 door the switches stand at x 1.35 and y -0.8 and 0.8: past the leaf's
            // end, one before it and one behind.
            Vector2 local = across ? Vector2{size.x / 2 + 0.35f, float(side) * 0.8f} : Vector2{float(side) * 0.8f, size.y / 2 + 0.35f};
            auto sw = GameObject::Create("Switch", t);
            sw->SetTag("ItemActivated");
            sw->GetTransform()->SetLocalPosition({local.x, local.y, 0});
            ObjectLook::Shape(sw->GetTransform(), "Base", "Square", {0, 0}, {0.34f, 0.34f}, ObjectLook::Outline(), "Object", 2);
            auto lamp = ObjectLook::Shape(sw->GetTransform(), "Lamp", "Circle", {0, 0}, {0.22f, 0.22f}, Color::White(), "Object", 3);
            auto trigger = sw->AddComponent<BoxCollider2D>();
            trigger->SetSize({0.6f, 0.6f});
            trigger->SetIsTrigger(true);
            d->switchDoor.push_back(lamp);
        }
    }
    return d;
}

void DoorObject::Start() {
    if (doorModeRun) StartRoutine("DelayDoor", DelayDoor());
}

void DoorObject::ActivatedDoor() {
    if (!doorModeRun) StartRoutine("DelayDoor", DelayDoor());
}

engine::Routine DoorObject::DelayDoor() {
    if (GameController::IsInstanceValid()) {
        engine::Ref<GameController> game = GameController::Instance();
        // The wait also ends when the controller is gone, so the routine neither hangs nor reads a
        // destroyed object.
        auto started = engine::WaitUntil([game] { return game == nullptr || game->startGame; });
        co_await started;
    }
    opened = true;
    currTimeOpen = delayDoorOpenModeRun;
    ++cycles;
    if (doorModeRun) {
        // The start delay is waited once in the door's life, before its first countdown appears.
        if (!firstTimeOpen) {
            firstTimeOpen = true;
            co_await engine::Wait(delayOnStart);
        }
        // The countdown runs beside the wait below; both start from the same duration, and Open
        // stops the countdown.
        RestartRoutine("CooldownTime", CooldownTime());
        co_await engine::Wait(delayDoorOpenModeRun);
    }
    co_await Open();
    if (doorModeRun) {
        // With the default 5 s the door stays open for 3 s and then blinks for 2. A phase shorter
        // than the warning is clamped to 0 here, so the door still stays open for the full 2 s.
        co_await engine::Wait(std::max(0.f, delayDoorCloseModeRun - kWarning));
        // LineWarning leaves the counter at 6; without this reset later cycles would blink only
        // once.
        lineWarningCount = 0;
        LineWarning();
        co_await engine::Wait(kWarning);
    } else {
        co_await GameTool::GameData::delay_opendoor;
    }
    co_await Close();
    if (doorModeRun) RestartRoutine("DelayDoor", DelayDoor());
}

// Must run while the leaf is still in its closed place: once it slides, the bounds describe
// somewhere else. Without a collider in the world the earlier box is kept.
void DoorObject::KeepPassage() {
    if (myBox != nullptr && myBox->IsInWorld()) passage_ = myBox->Bounds();
}

void DoorObject::RescanPassage() {
    if (grid_ == nullptr) grid_ = engine::GridGraph::Active();  // looked up once: a search of every object
    if (grid_ == nullptr) return;
    // Only the cells under the closed leaf change; the walkers whose way they concern re-plan.
    if (passage_) grid_->ScanArea(*passage_);
    else grid_->Rescan();
}

engine::Routine DoorObject::Open() {
    KeepPassage();
    isOpen_ = true;
    if (door != nullptr) {
        engine::Ref<engine::Transform> leaf(door->GetTransform());
        if (isVertical) {
            engine::Tweens::DOScaleY(leaf, 0, kMove);
        } else {
            // A switch door lets walkers through as soon as it starts to slide; a timed door stays
            // solid until the slide is over.
            if (!doorModeRun && myBox != nullptr) myBox->SetEnabled(false);
            engine::Tweens::DOLocalMoveY(leaf, point2, kMove);
        }
    }
    SetSwitches(false);
    opened = false;
    // CooldownTime is an endless loop and would write its text again on the next tick if it were
    // left running.
    StopRoutine("CooldownTime");
    if (timeOpenTxt != nullptr) timeOpenTxt->SetText("");
    co_await engine::Wait(kMove);
    if (!isVertical && door != nullptr) {
        if (myBox != nullptr) myBox->SetEnabled(false);
        door->SetActive(false);
    }
    // Comes after the collider is off, because a scan made earlier would still find the leaf and
    // keep the cells blocked.
    RescanPassage();
}

engine::Routine DoorObject::Close() {
    SetSwitches(true);
    if (door != nullptr) {
        engine::Ref<engine::Transform> leaf(door->GetTransform());
        if (isVertical) {
            engine::Tweens::DOScaleY(leaf, 1, kMove);
        } else {
            door->SetActive(true);
            // The reverse of opening: a timed door is solid from the start of the slide, a switch
            // door only once the leaf is back in place.
            if (doorModeRun && myBox != nullptr) myBox->SetEnabled(true);
            engine::Tweens::DOLocalMoveY(leaf, point1, kMove);
        }
    }
    co_await engine::Wait(kMove);
    if (!isVertical && myBox != nullptr) myBox->SetEnabled(true);
    isOpen_ = false;
    // Covers a door whose box could not be read when it opened; the leaf is closed again here, so
    // its bounds are the passage.
    if (!passage_) KeepPassage();
    RescanPassage();
    // Closed across the passage again: walkers that bump into it re-route, every cycle.
    opened = true;
}

engine::Routine DoorObject::CooldownTime() {
    while (true) {
        if (timeOpenTxt != nullptr) timeOpenTxt->SetText(CountdownText(currTimeOpen));
        co_await engine::Wait(1);
        currTimeOpen -= 1;
    }
}

// One blink takes 0.2 s in and 0.1 s out and then calls the next. The sixth raises the counter to
// 6 and ends the chain, so the blinking lasts 1.8 s and fits within the 2 s warning.
void DoorObject::LineWarning() {
    if (line == nullptr) return;
    ++lineWarningCount;
    // The callbacks run later, when the door or its line may be gone, so each one tests before
    // use.
    engine::Ref<DoorObject> self(this);
    engine::Tweens::DOFade(line, 1, 0.2f).OnComplete([self] {
        if (self == nullptr || self->line == nullptr) return;
        engine::Tweens::DOFade(self->line, 0, 0.1f).OnComplete([self] {
            if (self != nullptr && self->lineWarningCount <= 5) self->LineWarning();
        });
    });
}

void DoorObject::SetSwitches(bool armed) {
    for (auto& lamp : switchDoor) {
        if (lamp == nullptr) continue;
        lamp->SetColor(armed ? engine::Color::White() : engine::Color(1, 0, 0, 1));
        // The tag belongs to the lamp's parent, the object that holds the trigger. Without it,
        // code looking for "ItemActivated" passes the switch by while the door is open.
        if (engine::Transform* holder = lamp->GetTransform()->Parent())
            holder->GetGameObject()->SetTag(armed ? "ItemActivated" : "Untagged");
    }
}

}  // namespace Night
