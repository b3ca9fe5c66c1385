#pragma once
#include <string>

#include "GameTool/EventDispatcher.h"
#include "GameTool/PoolingManager.h"
#include "Monsters/BossManager.h"
#include "Night/Crew/CharacterAI.h"
#include "Night/Crew/CharacterControl.h"
#include "Night/Level/LevelController.h"
#include "Night/Objects/KeyLevel.h"
#include "Night/Objects/MissionInGameController.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "game/Night/NightSceneFixture.h"

// A task station standing in for the level objects': a "Mission" trigger that marks itself done
// when its task is announced, and counts the announcements.
class StationDouble : public Night::MissionInGameController {
public:
    int announced = 0;

protected:
    void Start() override {
        GameTool::EventDispatcher::RegisterListener(GameTool::EventID::MissionCompleled,
                                                    GameTool::EventCallback::Bind(this, &StationDouble::Heard));
    }

private:
    void Heard(GameTool::MissionIngameName name) {
        if (name != missionIngameName) return;
        ++announced;
        CompleteMission(name);
    }
};

// The night scene with the crew spawned, and small stand-ins for the level objects and monsters.
class CrewTest : public NightSceneTest {
protected:
    void Start(int night) {
        NightSceneTest::Start(night);
        Seconds(1);  // the countdown has started and the crew is out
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
    static engine::Ref<StationDouble> Station(engine::Vector3 at, GameTool::MissionIngameName task) {
        auto station = Thing("Station", "Mission", at, 0.8f)->AddComponent<StationDouble>();
        station->missionIngameName = task;
        return station;
    }
    static engine::Ref<Monsters::BossManager> Monster(engine::Vector3 at, Monsters::STATE_ANIM_BOSS anim) {
        auto boss = Thing("Monster", "Boss", at, 0.8f)->AddComponent<Monsters::BossManager>();
        boss->stateAnim = anim;
        return boss;
    }
    // Holds a bot still where it stands (its agent stops at once).
    static void Hold(const engine::Ref<Night::CharacterAI>& bot, engine::Vector3 at) {
        bot->pathAgent->SetCanMove(false);
        bot->state_machine = Night::CharacterAI::STATECHARACTER_MACHINE::IDLE;
        bot->GetTransform()->SetPosition(at);
    }
    // The free cell farthest from the start, with the crew sent elsewhere: nobody walks by.
    static engine::Vector3 QuietCell() {
        engine::Vector3 start = Level()->startPoint;
        engine::Vector2 best{start.x, start.y};
        for (engine::Vector2 c : Level()->listPosGrid)
            if (engine::Vector2::Distance(c, {start.x, start.y}) > engine::Vector2::Distance(best, {start.x, start.y})) best = c;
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
