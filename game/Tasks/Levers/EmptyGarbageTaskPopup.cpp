/*
 * Fills a bin with pooled leaves at each showing and throws them out when the lever is pulled.
 * BuildMachine lays down the leaf places, OnShow collects them and drops one leaf onto each, and
 * the lever frame then calls OnSwitched after a pull or ResetParts after a lost night. listLeaves
 * ties these steps together: it holds the leaves of the current showing, and both endings work
 * through it.
 */
#include "Tasks/Levers/EmptyGarbageTaskPopup.h"

#include <cmath>

#include "GameTool/Pooling/PoolingManager.h"
#include "Tasks/Frame/TaskArt.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiBuilder.h"

namespace Tasks {

using namespace engine;

namespace {
constexpr Vector2 kBin{-150, -60};
constexpr int kLeafPlaces = 7;

// The z of the rotation's quaternion (a number between -1 and 1), added as degrees.
float QuaternionZ(float degrees) { return std::sin(degrees * 3.14159265f / 360.f); }
}  // namespace

void EmptyGarbageTaskPopup::RegisterTemplate() {
    BasePopup::RegisterTemplate<EmptyGarbageTaskPopup>("Screens/EmptyGarbageTaskPopup", Frame({940, 1300}));
}

void EmptyGarbageTaskPopup::BuildMachine(UiNode shaking) {
    mission = GameTool::MissionIngameName::EmptyGarbage;
    // The bin with its leaf places near the top, drawn over the leaves' back.
    Shape(shaking, "BinBack", {440, 560}, kBin, "Task/Box", Color::FromBytes(46, 92, 64));
    auto places = ui::Group(shaking, "LeavesPos");
    places.RaycastTarget(false);
    // Places run from x -300 to 0 in steps of 50, while y repeats 60, 15, -30, which staggers the
    // leaves over three heights.
    for (int i = 0; i < kLeafPlaces; ++i)
        Point(places, "Place" + std::to_string(i), {kBin.x - 150 + 50.f * i, kBin.y + 120 - 45.f * (i % 3)});
    leavesPosPar = Ref<Transform>(places.GetRectTransform());
    // Added after the places, so the bin's front covers the lower part of the leaves parented to
    // them.
    Shape(shaking, "BinFront", {460, 330}, {kBin.x, kBin.y - 120}, "Task/Box", Color::FromBytes(62, 124, 86));
    Shape(shaking, "Lid", {500, 50}, {kBin.x, kBin.y + 300}, "Task/Box", Color::FromBytes(40, 80, 56)).Rotation(-18);
    for (int i = -1; i <= 1; ++i) Shape(shaking, "Rib", {24, 250}, {kBin.x + 120.f * i, kBin.y - 130}, "RoundedRect", Color::FromBytes(40, 80, 56));
}

void EmptyGarbageTaskPopup::OnShow() {
    LeverTaskPopup::OnShow();
    SetupStart();
}

void EmptyGarbageTaskPopup::SetupStart() {
    // SetupStart runs at every showing, so without the clear each place would be listed again and
    // receive an extra leaf.
    listLeavesPos.clear();
    if (leavesPosPar == nullptr) {
        Log::Warning("EmptyGarbage: no leaf places; the bin stays empty");
    } else {
        for (int i = 0; i < leavesPosPar->ChildCount(); ++i) listLeavesPos.emplace_back(leavesPosPar->GetChild(i));
    }
    SpawnLeaves();
}

void EmptyGarbageTaskPopup::SpawnLeaves() {
    // This only forgets the handles; the leaves themselves were hidden by OnSwitched or
    // ResetParts.
    listLeaves.clear();
    if (listLeavesPos.empty()) return;
    if (!GameTool::PoolingManager::IsInstanceValid()) {
        Log::Warning("EmptyGarbage: no pool in this scene; the bin stays empty");
        return;
    }
    auto pool = GameTool::PoolingManager::Instance();
    for (auto& place : listLeavesPos) {
        auto item = pool->GetObject(GameTool::ePrefabPool::LeavesEmptyGarbageTask, place.Get(), place->Position());
        if (item == nullptr) continue;
        listLeaves.emplace_back(item->GetGameObject());
        Ref<Transform> t(item->GetTransform());
        // Local to the leaf's place: it starts 600 above, up to 30 to the side, and the move to
        // zero lands it on the place. Scale is set as well because a pooled leaf may come back
        // with other values.
        t->SetLocalPosition({float(Random::Range(-30, 30)), 600, 0});
        t->SetRotation(float(Random::Range(0, 360)));
        t->SetLocalScale({1, 1, 1});
        float d = Random::Range(10, 20) / 10.f;
        Tweens::DOLocalMove(t, {0, 0, 0}, d).SetEase(Ease::OutCubic);
        // The sine term is at most 1, so the leaf ends within about 30 degrees of upright whatever
        // its start: from 180 degrees the target is 1 plus the random part.
        Tweens::DOLocalRotate(t, QuaternionZ(t->Rotation()) + Random::Range(-30, 30), d);
    }
}

void EmptyGarbageTaskPopup::OnSwitched() {
    for (auto& leaf : listLeaves) {
        if (leaf == nullptr) continue;
        Ref<Transform> t(leaf->GetTransform());
        // A pull can come while leaves are still falling; the old move would otherwise compete
        // with the jump for the same position.
        Tweens::KillByTarget(t);
        float e = Random::Range(10, 17) / 10.f;
        Vector3 at = t->LocalPosition();
        // The callback runs after this loop has ended, so it keeps its own handle to the leaf and
        // tests it before hiding it.
        Ref<GameObject> object = leaf;
        Tweens::DOLocalJump(t, {at.x, at.y - 800, at.z}, 500, 1, e).OnComplete([object] {
            if (object != nullptr) object->SetActive(false);
        });
        Tweens::DOLocalRotate(t, QuaternionZ(t->Rotation()) + Random::Range(-90, 90), e);
    }
}

// Stops the leaves in mid-air and hides them; the next showing asks the pool for its leaves again.
void EmptyGarbageTaskPopup::ResetParts() {
    for (auto& leaf : listLeaves) {
        if (leaf == nullptr) continue;
        Tweens::KillByTarget(Ref<Transform>(leaf->GetTransform()));
        leaf->SetActive(false);
    }
}

}  // namespace Tasks
