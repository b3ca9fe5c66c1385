/*
 * Waits for the night to start, then shows a speech bubble and roams at the same time, in two
 * separate routines. Each round of the roaming routine draws whether to stand for a fixed time or
 * to pick a point and hand it to the path agent. A walk ends when the point is near or when the
 * figure has stopped getting anywhere; both checks rely on the index, time and position recorded
 * as the walk began.
 */
#include "Monsters/Level/BossDorvo.h"

#include "GameTool/Palette.h"
#include "Monsters/Base/MonsterLook.h"
#include "Monsters/Base/MonsterNight.h"
#include "Presentation/World/OnScreenBubble.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/time/Time.h"

namespace Monsters {

void BossDorvo::Start() {
    random_ = MonsterLook::OwnGenerator(GetTransform()->Position());
    // The points stay where they are while the wanderer moves.
    for (auto& point : listPoint)
        if (point != nullptr) point->SetParent(nullptr, true);
    if (skeDorvo != nullptr) skeDorvo->SetAnimation("idle", true, 1);
    if (listPoint.empty()) engine::Log::Warning("BossDorvo: " + GetGameObject()->Name() + " has no points; it stands still");
    StartRoutine("DelayStartMove", DelayStartMove());
}

// Nothing moves or speaks before the night has started. The two routines then run side by side, so
// the bubble's five seconds do not hold up the first walk.
engine::Routine BossDorvo::DelayStartMove() {
    auto started = engine::WaitUntil([] { return MonsterNight::Night().Started(); });
    co_await started;
    StartRoutine("DelayRandomDistance", DelayRandomDistance());
    ShowChatBox();
}

// Restarting under one name keeps a single bubble timer: an older run left alive would hide a
// newly shown bubble early.
void BossDorvo::ShowChatBox() { RestartRoutine("DelayShowChatBox", DelayShowChatBox()); }

engine::Routine BossDorvo::DelayShowChatBox() {
    // A saved night that names no night (the scene plays the key night) leaves the wanderer quiet.
    std::optional<GameTool::NightKind> night = MonsterNight::Night().NamedKind();
    // The optional must hold a value before it is dereferenced below; without one the routine
    // still waits and then hides the box.
    if (canvasControl != nullptr && night) {
        if (night == GameTool::NightKind::Keys || night == GameTool::NightKind::Blood) {
            canvasControl->ActiveBoxChat(true);
            canvasControl->SetChatText("FIND");
        } else if (night == GameTool::NightKind::Tasks) {
            canvasControl->ActiveBoxChat(true);
            canvasControl->SetChatText("MISSION");
            canvasControl->ActiveIconObject(false);
        }
        canvasControl->SetIconObject(*night);
    }
    co_await engine::Wait(kBubbleSeconds);
    if (canvasControl != nullptr) canvasControl->ActiveBoxChat(false);
}

engine::Routine BossDorvo::DelayRandomDistance() {
    while (true) {
        // A draw of 1 means standing this round. An empty list forces it, so that the walking
        // branch has a point to pick.
        if (MonsterLook::Range(random_, 0, 2) == 1 || listPoint.empty()) {
            Idling();
            co_await engine::Wait(kStandSeconds);
        } else {
            Running();
            // The stuck clock must restart with each walk: the 2 s spent standing already exceed
            // the 1 s limit, and an old time would end the walk at its first check.
            stuckSince_ = engine::Time::Now();
            lastPosition_ = GetTransform()->Position();
            auto arrived = engine::WaitUntil([this] { return Arrived() || Stuck(); });
            co_await arrived;
        }
    }
}

// A missing point or an index outside the list counts as reached, which ends the walk and lets the
// loop draw again. A negative index turns into a huge size_t and fails the same range check.
bool BossDorvo::Arrived() const {
    if (size_t(ran) >= listPoint.size() || listPoint[size_t(ran)] == nullptr) return true;
    engine::Vector3 d = listPoint[size_t(ran)]->Position() - GetTransform()->Position();
    return d.Magnitude() < kArrived;
}

// A point the path grid cannot reach (or a wanderer pushed against a wall) would hold the walk for
// ever: a wanderer that has not moved for a while picks again.
bool BossDorvo::Stuck() {
    engine::Vector3 p = GetTransform()->Position();
    double now = engine::Time::Now();
    // The reference position moves only after more than 0.05 units, so slow progress adds up: at
    // 2.5 units and 60 frames a second one step is about 0.042 and keeps the old reference, two
    // steps are 0.083 and reset the clock.
    if ((p - lastPosition_).Magnitude() > 0.05f) {
        lastPosition_ = p;
        stuckSince_ = now;
        return false;
    }
    return now - stuckSince_ >= kStuckSeconds;
}

void BossDorvo::Idling() {
    walking = false;
    if (pathAgent != nullptr) pathAgent->SetMaxSpeed(0);
    if (skeDorvo != nullptr) skeDorvo->SetAnimation("idle", true, 1);
}

void BossDorvo::Running() {
    if (listPoint.empty()) {
        Idling();
        return;
    }
    walking = true;
    ran = MonsterLook::Range(random_, 0, int(listPoint.size()));
    engine::Ref<engine::Transform> point = listPoint[size_t(ran)];
    // Facing is chosen once per walk, from the side the point lies on and not from the path's
    // first leg; a point straight above or below gives 1.
    if (point != nullptr && skeDorvo != nullptr)
        skeDorvo->SetScaleSkeletonX(point->Position().x >= GetTransform()->Position().x ? 1.f : -1.f);
    if (pathAgent != nullptr) {
        pathAgent->target = point;
        pathAgent->SetMaxSpeed(moveSpeed);
    }
    if (skeDorvo != nullptr) skeDorvo->SetAnimation("walk", true, 1);
}

void BossDorvo::RegisterTemplate() {
    if (engine::Templates::Has("Monsters/BossDorvo")) return;
    engine::Templates::Register("Monsters/BossDorvo", [](engine::Transform* parent) {
        auto figure = MonsterLook::MakeFigure(parent, "BossDorvo", "Monsters/Dorvo", 0.75f, {1.3f, 0.6f});
        auto root = figure.root;
        engine::PathAgentDef def;
        def.maxSpeed = 0;
        // Has to stay below kArrived (0.3), or the agent could halt before Arrived turns true and
        // the walk would end only through Stuck.
        def.endReachedDistance = 0.1f;
        auto agent = root->AddComponent<engine::PathAgent>();
        agent->Apply(def);
        auto dorvo = root->AddComponent<BossDorvo>();
        dorvo->pathAgent = agent;
        dorvo->skeDorvo = figure.rig;

        // The bubble: a rounded panel with the word and the target's icon, above the head.
        auto canvas = engine::GameObject::Create("BossCanvas", root->GetTransform());
        canvas->GetTransform()->SetLocalPosition({0, 1.9f, 0});
        // Near the view's edge the bubble slides in so its word stays whole.
        constexpr engine::Vector2 kBox{2.1f, 0.86f};
        canvas->AddComponent<GameTool::OnScreenBubble>()->size = kBox;
        auto bubble = canvas->AddComponent<BossCanvasController>();
        auto box = MonsterLook::Sprite(canvas->GetTransform(), "BoxChat", "RoundedRect", GameTool::Palette::Outline,
                                       {0, 0}, kBox, "UI", 0);
        bubble->boxChatObject = engine::Ref<engine::GameObject>(box->GetGameObject());
        // The panel inside its dark outline, in the box's unit space.
        MonsterLook::Sprite(box->GetTransform(), "Panel", "RoundedRect", engine::Color::White(), {0, 0},
                            {1 - 0.08f / kBox.x, 1 - 0.08f / kBox.y}, "UI", 1);
        auto text = engine::GameObject::Create("ChatText", box->GetTransform());
        // Undoes the box's stretch so that the letters keep their shape: 2.1 times 1/2.1 is 1, and
        // so is 0.86 times 1/0.86.
        text->GetTransform()->SetLocalScale({1 / kBox.x, 1 / kBox.y, 1});
        text->GetTransform()->SetLocalPosition({-0.1f, 0, 0});
        bubble->chatText = text->AddComponent<engine::TextMesh>();
        bubble->chatText->SetFontStyle(engine::FontStyle::Bold);
        bubble->chatText->SetCharacterSize(0.46f);
        bubble->chatText->SetColor(GameTool::Palette::Ink);
        bubble->chatText->SetSortingLayerName("UI");
        bubble->chatText->SetSortingOrder(3);
        // In the box's stretched space 0.2 by 0.49 comes out as about 0.42 by 0.42, so the circle
        // stays round.
        auto icon = MonsterLook::Sprite(box->GetTransform(), "Icon", "Circle", GameTool::Palette::Key,
                                        {0.34f, 0}, {0.2f, 0.49f}, "UI", 2);
        bubble->iconObject = engine::Ref<engine::GameObject>(icon->GetGameObject());
        bubble->iconObjectImage = icon;
        bubble->iconWinMode1 = {"Circle", GameTool::Palette::Key};
        bubble->iconWinMode2 = {"Circle", GameTool::Palette::Blood};
        box->GetGameObject()->SetActive(false);
        dorvo->canvasControl = bubble;
        return root;
    });
}

}  // namespace Monsters
