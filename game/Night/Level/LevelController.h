#pragma once
#include <optional>
#include <string>
#include <vector>

#include "GameTool/SingletonComponent.h"
#include "Night/Crew/CharacterManager.h"
#include "Night/Level/LevelData.h"
#include "Night/Objects/CabinetItem.h"
#include "Night/Objects/DoorObject.h"
#include "Night/Objects/HolepipeControl.h"
#include "Night/Objects/Pickups/ItemIngameCollectBase.h"
#include "Night/Objects/Pickups/KeyLevel.h"
#include "Night/Objects/MachineController.h"
#include "Night/Objects/MissionInGameController.h"
#include "Night/Objects/Race/RoomControl.h"
#include "Night/Objects/Pickups/TargetKeyLevel.h"
#include "Night/Objects/Race/TargetMoveEndLevel.h"
#include "engine/nav/GridGraph.h"
#include "engine/physics/Collider2D.h"

namespace Monsters {
class BossCaptainZelmo;
class BossManager;
}  // namespace Monsters

namespace Night {

// A task station of the level: its task as the level set it, and the station itself.
struct MissionStation {
    int mission = 0;  // MissionIngameName value
    bool randomMission = false;
    engine::Vector2 at;
    engine::Ref<MissionInGameController> station;
};

// The level of a night: the template's content, its path grid and free cells, the chosen key
// cells, and the lists of everything spawned in it. Lives on the object built from
// "Levels/Level_<number>".
class LevelController : public GameTool::SingletonComponent<LevelController> {
public:
    // Installs the monsters' view of the night (the level as they walk it).
    LevelController();

    LevelData level;
    engine::Ref<engine::GridGraph> pathGrid;
    engine::Ref<engine::Transform> key_point, character_point, targetchar_point, boss_point;
    std::vector<engine::Ref<CharacterManager>> listCharacter;
    std::vector<engine::Ref<Monsters::BossManager>> listMonster;         // in spawn order
    std::vector<engine::Ref<Monsters::BossCaptainZelmo>> listBossCapatin;  // taken ones stay listed
    std::vector<engine::Ref<RoomControl>> listRoomcontrol;
    std::vector<engine::Ref<HolepipeControl>> holepipelist;
    std::vector<MissionStation> listMissionIngame;
    engine::Ref<TargetKeyLevel> targetKey;  // the start and delivery point
    engine::Ref<TargetMoveEndLevel> targetMoveEnd;  // the race's finish
    std::vector<engine::Ref<KeyLevel>> lstKey;               // the night's keys, in piece order
    std::vector<engine::Ref<KeyLevel>> lstCurrentKeyAIMove;  // the keys lying free, for the bots
    std::vector<engine::Ref<DoorObject>> listDoor;
    std::vector<engine::Ref<CabinetItem>> listCabinet;
    std::vector<engine::Ref<MachineController>> listMachine;
    std::vector<engine::Ref<ItemIngameCollectBase>> listPickup;
    std::vector<engine::Vector2> listPosGrid;
    std::vector<engine::Vector2> lstPosKey;
    std::vector<engine::Vector2> posInstanceBossWobbo;
    // Race night: the room each spawn point's monster keeps to (0: the monster's own), from the
    // level's monster markers.
    std::vector<int> posInstanceBossRoom;
    std::vector<std::string> spawnedMonsterKeys;  // pool keys asked for by the spawn
    engine::Vector3 startPoint;
    int cellSize = 2;
    float viewRadius = 0.5f;
    int maxAIaccelation = 0, maxAIDummy = 0;
    bool spawned = false;

private:
    mutable std::vector<engine::Ref<engine::Collider2D>> overlapBuffer_;  // the free-cell test's result buffer

public:

    // Builds "Levels/Level_<number>" from its content file; null when the file is missing.
    static engine::Ref<engine::GameObject> Instantiate(int number, engine::Transform* parent = nullptr);
    // Registers the six templates.
    static void RegisterTemplates();

    void LoadAllDataMap();
    engine::Vector2 GetPosRoamingGrid() const;
    engine::Vector2 GetPosInstanceKey();
    bool IsCheckPosInstanceKey(engine::Vector2 pos) const;
    engine::Vector2 GetWorldPos(int x, int y) const;
    bool GetRadiusPos(engine::Vector2 pos) const;
    void ScanMap();
    // Hides the waypoint arrow of every vent pipe.
    void SetStateHolepipe();
    // The vent pipe nearest to (x, y) (the first of equals); remembers its index.
    engine::Vector3 SetDistanceHolepipe(float x, float y);
    int indexHolepipe = -1;
    // A path-target marker under the level's marker parent, one per path-following figure.
    engine::Ref<engine::Transform> SetTargetAI();
    // The level objects' part of the state dump's "night" section (keys, stations, doors, pickups).
    void DumpObjects(nlohmann::ordered_json& night) const;
    void GridCheck();
    void RandomMission();
    // Rebuilds the bots' list of free keys from the keys whose objects are active.
    void RefreshKeysForBots();
    // Re-applies the objective arrows' rule to every key (key night) or station (task night).
    void CheckObjectiveArrows();

protected:
    void Start() override;

private:
    engine::Routine DelayScanMap();
    void Instance_CharacterControl();
    void Instance_CharAI(int n);
    void SpawnMonster(const std::string& poolKey, size_t point);
    // How many of n keys or captains the chosen key cells can take (a shortfall is logged).
    int KeyCellsFor(int n, const char* what) const;
    void LoadKeyLevel(int n);
    void LoadBossCaptainZelmo(int n);
};

}  // namespace Night
