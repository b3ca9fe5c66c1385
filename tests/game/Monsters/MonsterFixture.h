#pragma once
#include <string>

#include "Monsters/Hunters/BossHunter.h"
#include "Monsters/Base/MonsterTemplates.h"
#include "Night/Crew/CharacterManager.h"
#include "Night/Crew/CharacterStraw.h"
#include "Night/Crew/CrewLevel.h"
#include "Night/Level/LevelBuilder.h"
#include "Night/Level/LevelController.h"
#include "Night/Objects/DoorObject.h"
#include "Night/Objects/HolepipeControl.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "support/EngineTest.h"

// A crew figure that records what the monsters do to it and, like the crew figures, leaves the
// monsters' layer when it dies and hangs on the caught point of a grabbing monster.
class TestCrew : public Night::CharacterManager {
public:
    GameTool::BossType killer = GameTool::BossType::None;
    int caughtIdle = 0, caughtRun = 0, fell = 0, stopCatch = 0;
    bool stopCatchRight = false;

    void DeadState(GameTool::BossType kind, engine::Transform* caughtPoint) override {
        if (isDead) return;
        CharacterManager::DeadState(kind, caughtPoint);
        killer = kind;
        GetGameObject()->SetLayer(0);
        if (auto c = GetGameObject()->GetComponent<engine::Collider2D>()) c->SetEnabled(false);
        bool grab = kind == GameTool::BossType::Wobbo || kind == GameTool::BossType::Tessla ||
                    kind == GameTool::BossType::Cratey;
        if (!grab || caughtPoint == nullptr) return;
        engine::Ref<engine::Transform> point(caughtPoint);
        Invoke("Attach", kind == GameTool::BossType::Tessla ? 0.45f : 0.28f, [this, point] {
            if (point == nullptr) return;
            GetTransform()->SetParent(point.Get(), false);
            GetTransform()->SetLocalPosition({0, 0, 0});
        });
    }
    void StopCharacterCatch(bool isRight) override {
        ++stopCatch;
        stopCatchRight = isRight;
        GetGameObject()->SetLayer(0);
    }
    void SetCaughtIdle() override { ++caughtIdle; }
    void SetCaughtRun() override { ++caughtRun; }
    void FallColor() override { ++fell; }
};

class TestStraw : public Night::CharacterStraw {
public:
    int hits = 0;
    void Caughted() override {
        ++hits;
        caught = true;
    }
};

class TestDoor : public Night::DoorObject {
public:
    int activations = 0;
    void ActivatedDoor() override { ++activations; }
};

class TestPipe : public Night::HolepipeControl {
public:
    int openings = 0;
    void OpenHolepipe() override { ++openings; }
};

// A small test level: an open floor 24 x 14 around the origin with a path grid, the level's
// parents of characters and markers, and helpers that place crew, dolls, walls, doors, pipes and
// monsters. Scene tests run on the fixed clock with a seeded generator.
class MonsterFixture : public EngineTest {
protected:
    engine::Ref<engine::GameObject> root;
    engine::Ref<Night::LevelController> level;

    void SetUp() override {
        EngineTest::SetUp();
        Night::LevelBuilder::NameLayers();
        Night::CrewLevel::SetUpLayers();
        root = engine::GameObject::Create("TestLevel");
        engine::GridGraphDef def;
        def.width = 24;
        def.depth = 14;
        def.nodeSize = 1;
        def.collisionDiameter = 0.9f;
        def.obstacleMask = engine::LayerMask::Bit(Night::LevelBuilder::kWallLayer);
        def.scanOnStart = false;
        auto grid = root->AddComponent<engine::GridGraph>();
        grid->Apply(def);
        level = root->AddComponent<Night::LevelController>();
        level->pathGrid = grid;
        auto point = [&](const char* n) {
            return engine::Ref<engine::Transform>(engine::GameObject::Create(n, root->GetTransform())->GetTransform());
        };
        level->character_point = point("character_point");
        level->targetchar_point = point("targetchar_point");
        level->boss_point = point("boss_point");
    }

    static engine::Ref<engine::GameObject> Body(const std::string& name, engine::Transform* parent, engine::Vector2 at,
                                                engine::RigidbodyType2D type) {
        auto go = engine::GameObject::Create(name, parent);
        go->GetTransform()->SetPosition({at.x, at.y, 0});
        engine::Rigidbody2DDef def;
        def.bodyType = type;
        def.gravityScale = 0;
        go->AddComponent<engine::Rigidbody2D>()->Apply(def);
        return go;
    }

    engine::Ref<TestCrew> Crew(engine::Vector2 at, int id = 1, const std::string& name = "") {
        auto go = Body(name.empty() ? "Crew" + std::to_string(id) : name, level->character_point.Get(), at,
                       engine::RigidbodyType2D::Kinematic);
        go->SetTag("Player");
        go->SetLayer(Night::CrewLevel::kPlayerLayer);
        go->AddComponent<engine::CircleCollider2D>()->SetRadius(0.3f);
        auto crew = go->AddComponent<TestCrew>();
        crew->id_Player = id;
        level->listCharacter.push_back(crew);
        return crew;
    }

    engine::Ref<TestStraw> Straw(engine::Vector2 at) {
        auto go = Body("Straw", level->character_point.Get(), at, engine::RigidbodyType2D::Kinematic);
        go->SetLayer(Night::CrewLevel::kPlayerLayer);
        go->AddComponent<engine::CircleCollider2D>()->SetRadius(0.3f);
        return go->AddComponent<TestStraw>();
    }

    void Wall(engine::Vector2 at, engine::Vector2 size) {
        auto go = Body("Wall", root->GetTransform(), at, engine::RigidbodyType2D::Static);
        go->SetLayer(Night::LevelBuilder::kWallLayer);
        go->SetTag("Wall");
        go->AddComponent<engine::BoxCollider2D>()->SetSize(size);
    }

    // A door at `at` with its switch (tag "ItemActivated") as a child.
    engine::Ref<TestDoor> Door(engine::Vector2 at) {
        auto go = Body("Door", root->GetTransform(), at, engine::RigidbodyType2D::Static);
        auto door = go->AddComponent<TestDoor>();
        auto sw = engine::GameObject::Create("Switch", go->GetTransform());
        sw->SetTag("ItemActivated");
        auto box = sw->AddComponent<engine::BoxCollider2D>();
        box->SetSize({0.6f, 2});  // across the corridor
        box->SetIsTrigger(true);
        return door;
    }

    engine::Ref<TestPipe> Pipe(engine::Vector2 at) {
        auto go = Body("Holepipe", root->GetTransform(), at, engine::RigidbodyType2D::Static);
        go->SetTag("Holepipe");
        auto c = go->AddComponent<engine::CircleCollider2D>();
        c->SetRadius(0.5f);
        c->SetIsTrigger(true);
        auto pipe = go->AddComponent<TestPipe>();
        level->holepipelist.push_back(pipe);
        return pipe;
    }

    template <class T>
    engine::Ref<T> Monster(const std::string& poolKey, engine::Vector2 at) {
        auto go = Monsters::MonsterTemplates::Build(poolKey, level->boss_point.Get());
        go->GetTransform()->SetPosition({at.x, at.y, 0});
        auto monster = go->GetComponent<T>();
        level->listMonster.emplace_back(monster.Get());
        return monster;
    }

    // Lets the level and the monsters start, then scans the grid with everything standing and
    // gives the monsters these roaming cells (by default two far corners, away from the figures
    // a test places).
    void Begin(std::vector<engine::Vector2> cells = {{-10, 5}, {10, -5}}) {
        engine::Physics2D::SyncTransforms();
        Frames(1);
        level->pathGrid->Scan();
        level->listPosGrid = std::move(cells);
    }
    static void Seconds(float s) { Frames(int(s * 60 + 0.5f)); }
    // Steps until the condition holds or the time runs out; true when it held.
    template <class F>
    static bool Until(F done, float seconds) {
        for (int i = 0; i < int(seconds * 60); ++i) {
            if (done()) return true;
            Frames(1);
        }
        return done();
    }
};

// Points a monster's path-target marker somewhere.
inline void Aim(Monsters::BossHunter& monster, engine::Vector2 at) {
    if (auto marker = monster.Marker()) marker->SetPosition({at.x, at.y, 0});
}
