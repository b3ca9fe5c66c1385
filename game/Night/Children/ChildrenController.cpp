/*
 * Loads the children level, finds its free cells and fills it with roaming figures. Start scans
 * the path grid, lists the free cells in listPosGrid and then spawns the figures, which draw their
 * destinations from that list. The spawned figures also need pathGrid, which is handed to each
 * agent. The scene controller supplies the side being played, and the night's rules supply the
 * limits on boosts and straw dolls.
 */
#include "Night/Children/ChildrenController.h"

#include "Data/Profile/GameData.h"
#include "GameTool/Pooling/PoolingManager.h"
#include "Night/Children/ChildrenAI.h"
#include "Night/Children/GameChildrenController.h"
#include "Night/Level/LevelBuilder.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Templates.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"

namespace Night {

void ChildrenController::RegisterTemplate() {
    if (engine::Templates::Has("MapChildren/Level_1")) return;
    engine::Templates::Register("MapChildren/Level_1", [](engine::Transform* parent) {
        auto data = LevelData::LoadFile("levels/MapChildren/Level_1.json");
        // Without level data the template yields a null object, and no half-built level is left
        // behind.
        if (!data) return engine::Ref<engine::GameObject>();
        auto root = engine::GameObject::Create("MapChildren_Level_1", parent);
        LevelBuilder::Build(*data, root->GetTransform());
        auto level = root->AddComponent<ChildrenController>();
        auto point = [&](const char* n) {
            return engine::Ref<engine::Transform>(engine::GameObject::Create(n, root->GetTransform())->GetTransform());
        };
        level->character_point = point("character_point");
        level->targetchar_point = point("targetchar_point");
        if (const LevelMarker* start = data->First("start")) level->startPoint = {start->at.x, start->at.y, 0};
        level->pathGrid = LevelBuilder::AddPathGrid(*root, *data);
        return root;
    });
}

void ChildrenController::Start() {
    if (GameChildrenController::IsInstanceValid()) gameControl = GameChildrenController::Instance();
    // The order matters: colliders just placed must be known to physics before the scan and the
    // free-cell test query them, and the cells must be listed before figures draw from them.
    engine::Physics2D::SyncTransforms();
    if (pathGrid != nullptr) pathGrid->Scan();
    GridCheck();
    ScanMap();
    Instance_CharacterControl();
}

engine::Vector3 ChildrenController::GetWorldPos(int x, int y) const {
    int width = pathGrid != nullptr ? pathGrid->Width() : 0;
    int depth = pathGrid != nullptr ? pathGrid->Depth() : 0;
    // Centres the grid on the origin, using whole-number division. With width 21 and cellSize 2,
    // half the width is 10, so column 0 lies at x = -10 and column 3 at -4.
    return {float(x * cellSize - width / 2), float(y * cellSize - depth / 2), 0};
}

// True means the spot is blocked, so GridCheck keeps the positions where this returns false.
// Triggers do not block, and at most five colliders are looked at.
bool ChildrenController::GetRadiusPos(engine::Vector3 p) const {
    int n = engine::Physics2D::OverlapCircleNonAlloc({p.x, p.y}, viewRadius, overlap_, 5);
    for (int i = 0; i < n && i < int(overlap_.size()); ++i)
        if (overlap_[size_t(i)] != nullptr && !overlap_[size_t(i)]->IsTrigger()) return true;
    return false;
}

void ChildrenController::GridCheck() {
    // Emptied first so that a repeated check does not list cells twice.
    listPosGrid.clear();
    if (pathGrid == nullptr) return;
    // Division drops a partial cell at the edge: width 21 with cellSize 2 gives 10 columns.
    for (int i = 0; i < pathGrid->Width() / cellSize; ++i)
        for (int j = 0; j < pathGrid->Depth() / cellSize; ++j) {
            engine::Vector3 p = GetWorldPos(i, j);
            if (!GetRadiusPos(p)) listPosGrid.push_back(p);
        }
}

void ChildrenController::ScanMap() { RestartRoutine("DelayScanMap", DelayScanMap()); }

engine::Routine ChildrenController::DelayScanMap() {
    co_await engine::Wait(0.2);
    // Refreshes the path grid only; listPosGrid keeps the cells found by GridCheck.
    if (pathGrid != nullptr) pathGrid->Rescan();
    co_await engine::Wait(0.2);
    GetPosInstanceKey();
}

engine::Vector3 ChildrenController::GetPosRoamingGrid() const {
    if (listPosGrid.empty()) return startPoint;
    // The list size is passed as the upper bound, so this relies on the integer Range leaving that
    // bound out.
    return listPosGrid[size_t(engine::Random::Range(0, int(listPosGrid.size())))];
}

engine::Ref<engine::Transform> ChildrenController::SetTargetAI() {
    auto marker = engine::GameObject::Create("PathTarget", targetchar_point.Get());
    return engine::Ref<engine::Transform>(marker->GetTransform());
}

void ChildrenController::Instance_CharacterControl() {
    // The side must be settled before Instance_CharAI, which picks its limits by typeCharacter.
    if (gameControl != nullptr && engine::Camera::Main() != nullptr && GameChildrenController::Rules().forcesCrewSide)
        gameControl->typeCharacter = GameTool::TypeCharacter::Crewling;
    Instance_CharAI(6);
}

void ChildrenController::Instance_CharAI(int number) {
    if (gameControl == nullptr) {
        engine::Log::Error("ChildrenController: no scene controller (GameChildrenController); no figures roam");
        return;
    }
    if (listPosGrid.empty()) engine::Log::Warning("ChildrenController: the level has no free cell; the figures stand at the start");
    if (!GameTool::PoolingManager::IsInstanceValid()) {
        engine::Log::Error("ChildrenController: no object pool for the figures");
        return;
    }
    // These two values are budgets for the whole group, used up as figures receive a boost or a
    // straw doll. Playing the crew side draws them from the night's rules; otherwise they are
    // fixed at 1 and 2.
    if (gameControl->typeCharacter != GameTool::TypeCharacter::Crewling) {
        maxAIaccelation = 1;
        maxAIDummy = 2;
    } else {
        const GameTool::NightRules& night = GameChildrenController::Rules();
        maxAIaccelation = engine::Random::Range(night.boostCap.min, night.boostCap.maxExclusive);
        maxAIDummy = engine::Random::Range(night.strawCap.min, night.strawCap.maxExclusive);
    }
    size_t pets = GameTool::GameData::IsInstanceValid() ? GameTool::GameData::Instance()->petResourceData.listPetResource.size() : 0;
    for (int i = 0; i < number; ++i) {
        // Spreads the figures along a line below the start: a start at (4, 10) gives x between 2.5
        // and 5.5, and y = 7.5.
        engine::Vector3 at = startPoint + engine::Vector3{engine::Random::Range(-1.5f, 1.5f), -2.5f, 0};
        auto pooled = GameTool::PoolingManager::Instance()->GetObject(GameTool::ePrefabPool::ChildrenAI, character_point.Get(), at,
                                                                      {0.5f, 0.5f, 0.5f});
        auto figure = pooled != nullptr ? pooled->GetGameObject()->GetComponent<ChildrenAI>() : engine::Ref<ChildrenAI>();
        // A failed fetch skips this figure, so fewer than `number` may appear.
        if (figure == nullptr) continue;
        figure->pathAgent->graph = pathGrid;
        nameRandom = "";
        int skin = 0;
        // With six figures, indices 0 to 2 draw from the smaller skin range and get a pet, while 3
        // to 5 draw from the wider range without one. The ids passed on start at 1.
        if (i < number / 2) {
            skin = engine::Random::Range(0, 9);
            figure->SetDataInit(i + 1, skin, nameRandom, true);
            // The lower limit of 1 keeps the range from being empty when no pets are loaded; index
            // 0 is then drawn.
            figure->SpawnPet(engine::Random::Range(0, std::max(1, int(pets))));
        } else {
            skin = engine::Random::Range(0, 27);
            figure->SetDataInit(i + 1, skin, nameRandom, true);
        }
        skinCharRandom = skin;
        // Each figure has a one in four chance while the budget lasts. With a budget of 1, the
        // first figure to succeed uses it up and later ones get no boost.
        if (engine::Random::Value() < 0.25f && maxAIaccelation > 0) {
            --maxAIaccelation;
            figure->Accelation_Skill();
        }
        if (engine::Random::Value() < 0.8f && maxAIDummy > 0) {
            --maxAIDummy;
            figure->botUseStraw = true;
        }
        listCharacter.push_back(figure);
    }
}

}  // namespace Night
