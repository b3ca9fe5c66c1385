#pragma once
#include <vector>

#include "GameTool/SingletonComponent.h"
#include "Night/Crew/CharacterManager.h"
#include "Night/Level/LevelData.h"
#include "engine/nav/GridGraph.h"
#include "engine/physics/Collider2D.h"

namespace Night {
class GameChildrenController;

// The level of the children scene ("MapChildren/Level_1"): its free-cell grid and the six roaming
// figures.
class ChildrenController : public GameTool::SingletonComponent<ChildrenController> {
public:
    engine::Ref<engine::GridGraph> pathGrid;
    std::vector<engine::Ref<CharacterManager>> listCharacter;
    int skinCharRandom = 0;
    int cellSize = 2;
    std::vector<engine::Vector3> listPosGrid;
    float viewRadius = 0.9f;
    engine::Vector3 startPoint;
    engine::Ref<engine::Transform> character_point, targetchar_point;
    engine::Ref<GameChildrenController> gameControl;
    int maxAIaccelation = 0, maxAIDummy = 0;
    std::string nameRandom;

    void GridCheck();
    engine::Vector3 GetWorldPos(int x, int y) const;
    bool GetRadiusPos(engine::Vector3 p) const;
    void ScanMap();
    engine::Vector3 GetPosInstanceKey() const { return GetPosRoamingGrid(); }
    // A free cell drawn uniformly; the start point when the grid has none.
    engine::Vector3 GetPosRoamingGrid() const;
    engine::Ref<engine::Transform> SetTargetAI();
    void Instance_CharacterControl();
    void LoadAllDataMap() { Instance_CharacterControl(); }

    // Registers "MapChildren/Level_1".
    static void RegisterTemplate();

protected:
    void Start() override;

private:
    engine::Routine DelayScanMap();
    void Instance_CharAI(int number);
    mutable std::vector<engine::Ref<engine::Collider2D>> overlap_;
};

}  // namespace Night
