#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "GameTool/Pooling/PoolingManager.h"
#include "GameTool/TagName.h"
#include "Monsters/Level/BossCaptainZelmo.h"
#include "Monsters/Level/LevelMonsters.h"
#include "Night/Crew/CharacterManager.h"
#include "Night/Crew/CharacterStraw.h"
#include "Night/Crew/CrewLevel.h"
#include "Night/Level/LevelBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/nav/GridGraph.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/ICollisionHandler2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "support/EngineTest.h"

// A crew figure as the crew code will be, as far as these monsters rely on it: tag "Player" on the
// "Player" layer, a dynamic body, the blood pick-up on touching a captain and the blood given back
// to the first gone captain when it dies.
class CrewDouble : public Night::CharacterManager {
public:
    // Borrowed from the test, so the list must outlive the figure's use of it. While it is null, a
    // dying figure brings no captain back.
    std::vector<engine::Ref<Monsters::BossCaptainZelmo>>* captains = nullptr;
    GameTool::BossType killer = GameTool::BossType::None;
    // Counts changes from not stunned to stunned, not calls to StunnedState.
    int stuns = 0;

    void OnTriggerEnter2D(engine::Collider2D& other) override {
        // A figure that already carries blood ignores further captains.
        if (isGetBlood || !other.GetGameObject()->CompareTag(Monsters::BossCaptainZelmo::kTag)) return;
        if (auto captain = other.GetGameObject()->GetComponent<Monsters::BossCaptainZelmo>()) {
            SetPickBlood(captain);
            isGetBlood = true;
        }
    }
    void SetPickBlood(engine::Ref<Monsters::BossCaptainZelmo> captain) override {
        ++currentBox;
        // With the tag gone, another figure touching this captain fails the tag check in
        // OnTriggerEnter2D, so one captain is not picked twice.
        captain->GetGameObject()->SetTag(GameTool::TagName::Untagged);
        captain->ColliderWithPlayer();
    }
    void DeadState(GameTool::BossType kind, engine::Transform* point) override {
        // A second kill changes nothing: the first killer stays recorded and no further captain is
        // brought back.
        if (isDead) return;
        killer = kind;
        SpawnCaptainZelmoWhenDie();
        // Switching the collider off takes the body out of the reach of traps, so a dead figure
        // does not set off another strike.
        if (auto collider = GetGameObject()->GetComponent<engine::Collider2D>()) collider->SetEnabled(false);
        CharacterManager::DeadState(kind, point);
    }
    void SpawnCaptainZelmoWhenDie() override {
        if (!isGetBlood || captains == nullptr) return;
        // List order decides, not which captain this figure touched: with one standing and two
        // gone after it, the second reappears and the third stays gone.
        for (auto& captain : *captains)
            if (captain != nullptr && !captain->IsStanding()) {
                captain->Reappear();
                return;
            }
    }
    void StunnedState() override {
        // The flag is compared around the base call, so a repeated stun on a figure that is still
        // stunned adds nothing.
        bool before = isStunned;
        CharacterManager::StunnedState();
        if (isStunned && !before) ++stuns;
    }
};

// A bare night floor for the monsters: no gravity, the pool and these monsters' templates, walls on
// the night's wall layer and crew figures and dolls on the crew's layer.
class StandbyMonsterFixture : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Night::LevelBuilder::NameLayers();
        Night::CrewLevel::SetUpLayers();
        engine::Physics2D::SetGravity({0, 0});
        Monsters::LevelMonsters::RegisterTemplates();
        engine::GameObject::Create("PoolingManager")->AddComponent<GameTool::PoolingManager>();
    }

    // Steps at 60 frames a second, rounded to the nearest frame: 0.25 s is 15 frames. Without the
    // added half, a product just under a whole number would lose a frame.
    static void Seconds(float s) { Frames(int(s * 60 + 0.5f)); }

    static engine::Ref<CrewDouble> Crew(engine::Vector2 at, const char* name = "Crew") {
        auto go = engine::GameObject::Create(name);
        go->SetTag(GameTool::TagName::Player);
        go->SetLayer(Night::CrewLevel::kPlayerLayer);
        go->GetTransform()->SetPosition({at.x, at.y, 0});
        engine::Rigidbody2DDef def;
        def.gravityScale = 0;
        def.constraints = engine::kFreezeRotation;
        go->AddComponent<engine::Rigidbody2D>()->Apply(def);
        // The figure reaches 0.3 beyond its centre, so one placed at x = 1.5 already touches
        // whatever extends to 1.2.
        go->AddComponent<engine::CircleCollider2D>()->SetRadius(0.3f);
        return go->AddComponent<CrewDouble>();
    }

    static engine::Ref<Night::CharacterStraw> Straw(engine::Vector2 at) {
        auto go = engine::GameObject::Create("Straw");
        go->SetTag(GameTool::TagName::Player);
        go->SetLayer(Night::CrewLevel::kPlayerLayer);
        go->GetTransform()->SetPosition({at.x, at.y, 0});
        engine::Rigidbody2DDef def;
        // A kinematic body is not pushed about by contacts, so a doll stays where the test puts
        // it.
        def.bodyType = engine::RigidbodyType2D::Kinematic;
        go->AddComponent<engine::Rigidbody2D>()->Apply(def);
        go->AddComponent<engine::CircleCollider2D>()->SetRadius(0.3f);
        return go->AddComponent<Night::CharacterStraw>();
    }

    static void Wall(engine::Vector2 at, engine::Vector2 size) {
        auto go = engine::GameObject::Create("Wall");
        go->SetLayer(Night::LevelBuilder::kWallLayer);
        go->GetTransform()->SetPosition({at.x, at.y, 0});
        go->AddComponent<engine::BoxCollider2D>()->SetSize(size);
    }

    // A walkable grid of 40 x 40 one-unit nodes around the origin, walls on the wall layer.
    static void Grid() {
        engine::GridGraphDef def;
        def.width = def.depth = 40;
        // Slightly less than a node's width: the probe reaches 0.45 from the centre of a cell 0.5
        // deep on each side, so a wall flush with the cell's edge does not block it.
        def.collisionDiameter = 0.9f;
        def.obstacleMask = engine::LayerMask::Bit(Night::LevelBuilder::kWallLayer);
        // Hands the walls' new positions to physics first; otherwise the scan could miss walls
        // placed in the same frame.
        engine::Physics2D::SyncTransforms();
        auto grid = engine::GameObject::Create("Grid")->AddComponent<engine::GridGraph>();
        grid->Apply(def);
        grid->Scan();
    }

    // A captain from the pool, standing at a point.
    static engine::Ref<Monsters::BossCaptainZelmo> Captain(engine::Vector2 at) {
        auto item = GameTool::PoolingManager::Instance()->GetObject(GameTool::ePrefabPool::BossCaptainZelmoAI, nullptr,
                                                                    {at.x, at.y, 0});
        // An empty reference comes back when the pool yields nothing, so a test should check the
        // result before using it.
        return item != nullptr ? item->GetGameObject()->GetComponent<Monsters::BossCaptainZelmo>()
                               : engine::Ref<Monsters::BossCaptainZelmo>();
    }

    template <class T>
    static void MoveTo(const engine::Ref<T>& figure, engine::Vector2 at) {
        // The figure jumps to the point, so it touches nothing on the way between the two places.
        figure->GetTransform()->SetPosition({at.x, at.y, 0});
    }
};
