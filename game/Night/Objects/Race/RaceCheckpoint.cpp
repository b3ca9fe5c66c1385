#include "Night/Objects/Race/RaceCheckpoint.h"

#include "Night/Crew/CharacterManager.h"
#include "Night/GameController.h"
#include "Night/Hud/GamePlayMenu.h"
#include "Night/Objects/ObjectLook.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/tween/Tweens.h"

namespace Night {

engine::Ref<RaceCheckpoint> RaceCheckpoint::Create(engine::Transform* parent, engine::Vector2 at, float width, int room) {
    using namespace engine;
    bool finish = room == 0;
    auto go = GameObject::Create(finish ? "finish" : std::to_string(room), parent);
    go->SetTag("TargetPointRank");
    go->GetTransform()->SetPosition({at.x, at.y, 0});
    auto point = go->AddComponent<RaceCheckpoint>();
    point->line = ObjectLook::Shape(go->GetTransform(), "Line", "Square", {0, 0}, {width, 0.2f},
                                    finish ? ObjectLook::Busy().WithAlpha(0) : Color(1, 1, 1, 0.35f), "Floor", 4);
    if (finish) {
        // The first child lights up when the player finishes.
        auto lit = GameObject::Create("FinishLit", go->GetTransform());
        lit->GetTransform()->SetSiblingIndex(0);
        ObjectLook::Shape(lit->GetTransform(), "Glow", "Square", {0, 0}, {width, 1.2f}, ObjectLook::Busy().WithAlpha(0.4f), "Floor", 6);
        lit->SetActive(false);
    }
    auto trigger = go->AddComponent<BoxCollider2D>();
    trigger->SetSize({width, finish ? 1.0f : 0.6f});
    trigger->SetIsTrigger(true);
    return point;
}

void RaceCheckpoint::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.GetGameObject()->Tag() != "Player") return;
    Flash();
    if (auto figure = other.GetGameObject()->GetComponent<CharacterManager>()) Pass(*figure);
}

bool RaceCheckpoint::Pass(CharacterManager& figure) {
    if (figure.isDead || figure.currentRoomTarget >= 4) return false;
    bool hud = GamePlayMenu::IsInstanceValid();
    const std::string& name = GetGameObject()->Name();
    if (name != "finish") {
        int n = std::atoi(name.c_str());
        if (n <= figure.currentRoomTarget) return false;
        figure.currentRoomTarget = n;
        if (hud) GamePlayMenu::Instance()->UpgradeRanking(figure.id_Player, n);
        return true;
    }
    figure.WinState();
    figure.isWin = true;
    figure.currentRoomTarget = 4;
    if (hud) GamePlayMenu::Instance()->UpgradeRanking(figure.id_Player, 4);
    if (figure.IsPlayer()) {
        if (GetTransform()->ChildCount() > 0) GetTransform()->GetChild(0)->GetGameObject()->SetActive(true);
        if (hud && GameController::IsInstanceValid()) GameController::Instance()->CheckWin(1, 1);
    }
    return true;
}

void RaceCheckpoint::Flash() {
    if (isAction || line == nullptr) return;
    isAction = true;
    engine::Ref<RaceCheckpoint> self(this);
    float rest = line->GetColor().a;
    engine::Tweens::DOFade(line, 1, 0.2f).OnComplete([self, rest] {
        if (self == nullptr || self->line == nullptr) return;
        self->isAction = false;
        engine::Tweens::DOFade(self->line, rest, 0.1f);
    });
}

}  // namespace Night
