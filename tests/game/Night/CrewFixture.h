#pragma once
#include <string>

#include "GameTool/Events/EventDispatcher.h"
#include "GameTool/Pooling/PoolingManager.h"
#include "Monsters/Base/BossManager.h"
#include "Night/Crew/CharacterAI.h"
#include "Night/Crew/CharacterControl.h"
#include "Night/Level/LevelController.h"
#include "Night/Objects/Pickups/KeyLevel.h"
#include "Night/Objects/MissionInGameController.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include <algorithm>
#include <vector>
#include "game/Night/NightSceneFixture.h"

// The night scene with the crew spawned, and small stand-ins for the level objects and monsters.
class CrewTest : public NightSceneTest {
protected:
    void Start(int night) {
        NightSceneTest::Start(night);
        Seconds(1);  // the countdown has started and the crew is out
        // The night's own monsters step aside: these tests bring their own.
        for (auto& monster : Level()->listMonster)
            if (monster != nullptr) monster->GetGameObject()->SetActive(false);
    }
    static engine::Ref<Night::LevelController> Level() { return Night::LevelController::Instance(); }
    static engine::Ref<Night::CharacterControl> Player() { return Game()->_charControl.As<Night::CharacterControl>(); }
    static engine::Ref<Night::CharacterAI> Bot(int id) { return Level()->listCharacter[size_t(id)].As<Night::CharacterAI>(); }

    static engine::Ref<engine::GameObject> Thing(const char* name, const char* tag, engine::Vector3 at, float radius) {
        auto go = engine::GameObject::Create(name);
        go->SetTag(tag);
        go->GetTransform()->SetPosition(at);
        auto trigger = go->AddComponent<engine::CircleCollider2D>();
        trigger->SetRadius(radius);
        trigger->SetIsTrigger(true);
        return go;
    }
    static engine::Ref<Night::KeyLevel> Key(engine::Vector3 at, int icon = 2) {
        auto key = Thing("Key", "ItemPullDrag", at, 0.4f)->AddComponent<Night::KeyLevel>();
        key->Init(icon, 1);
        return key;
    }
    // A live task station of the task night at `at`, with a task no station of the level has.
    static engine::Ref<Night::MissionInGameController> Station(engine::Vector3 at, int nth = 0) {
        std::vector<GameTool::MissionIngameName> used;
        for (auto& s : Level()->listMissionIngame) used.push_back(static_cast<GameTool::MissionIngameName>(s.mission));
        GameTool::MissionIngameName task = GameTool::MissionIngameName::None;
        for (int t = 1; t < 20 && task == GameTool::MissionIngameName::None; ++t) {
            auto candidate = static_cast<GameTool::MissionIngameName>(t);
            if (std::find(used.begin(), used.end(), candidate) == used.end() && nth-- == 0) task = candidate;
        }
        auto station = Night::MissionInGameController::Create(Level()->GetTransform(), {at.x, at.y}, task, false);
        Frames(1);  // set up and listening
        return station;
    }
    // A monster of the night: listed with the level's monsters, where the crew looks for them.
    static engine::Ref<Monsters::BossManager> Monster(engine::Vector3 at, Monsters::STATE_ANIM_BOSS anim) {
        auto boss = Thing("Monster", "Boss", at, 0.8f)->AddComponent<Monsters::BossManager>();
        boss->stateAnim = anim;
        Level()->listMonster.push_back(boss);
        return boss;
    }
    // Holds a bot still where it stands (its agent stops at once).
    static void Hold(const engine::Ref<Night::CharacterAI>& bot, engine::Vector3 at) {
        bot->pathAgent->SetCanMove(false);
        bot->state_machine = Night::CharacterAI::STATECHARACTER_MACHINE::IDLE;
        bot->GetTransform()->SetPosition(at);
    }
    // A free cell far from the start and clear of every level object's trigger, with the crew
    // sent back to the start: nobody walks by.
    static engine::Vector3 QuietCell() {
        engine::Vector3 start = Level()->startPoint;
        engine::Vector2 from{start.x, start.y}, best = from;
        for (engine::Vector2 c : Level()->listPosGrid) {
            bool clear = true;
            for (auto& hit : engine::Physics2D::OverlapCircleAll(c, 3))
                if (hit != nullptr && hit->IsTrigger() && !hit->GetGameObject()->CompareTag("Player")) clear = false;
            if (clear && engine::Vector2::Distance(c, from) > engine::Vector2::Distance(best, from)) best = c;
        }
        for (auto& figure : Level()->listCharacter)
            if (auto bot = figure.As<Night::CharacterAI>()) Hold(bot, start);
        return {best.x, best.y, 0};
    }
    static engine::Transform* Carry(engine::Vector3 at) {
        auto go = engine::GameObject::Create("CarryPoint");
        go->GetTransform()->SetPosition(at);
        return go->GetTransform();
    }
};
