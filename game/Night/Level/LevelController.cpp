/*
 * Turns the content of a numbered level into a live object tree and fills it with the player,
 * bots, monsters and objectives of the night. A registered template builds the walls, markers and
 * level objects and attaches the controller; its start then scans the path grid, lists the free
 * cells, hands out the random tasks and, after a delay, draws the key cells. The spawn is a
 * separate step that runs once, and its later parts read what the start left behind: the free
 * cells, the chosen key cells and the stations that were kept. Keys have to wait until the delayed
 * draw has run, while captains repeat the draw themselves. The lists filled here also feed the
 * bots' key list, the objective arrows, the vent pipe search and the state dump.
 */
#include "Night/Level/LevelController.h"

#include "Data/Profile/GameData.h"
#include "GameTool/Pooling/PoolingManager.h"
#include "Monsters/Base/BossManager.h"
#include "Monsters/Hunters/BossHunter.h"
#include "Monsters/Level/BossCaptainZelmo.h"
#include "Night/Crew/CharacterAI.h"
#include "Night/Crew/CharacterControl.h"
#include "Night/GameController.h"
#include "Night/Hud/GamePlayMenu.h"
#include "Night/Level/KeyCellDraw.h"
#include "Night/Level/LevelBuilder.h"
#include "Monsters/Level/LevelMonsters.h"
#include "Night/Level/LevelObjects.h"
#include "Night/MonsterNightLink.h"
#include "Night/Objects/Pickups/CoinIngameController.h"
#include "GameTool/Pooling/PoolingManager.h"
#include "Presentation/World/CameraController.h"
#include "Services/APIExtention.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Templates.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SpriteRenderer.h"

namespace Night {
namespace {
// The random task list keeps its shuffled order from level to level.
std::vector<int>& MissionRandom() {
    // Copied from the GameData table on first use, so shuffling changes this copy and leaves the
    // table in its own order.
    static std::vector<int> list(GameTool::GameData::MissionRandom.begin(), GameTool::GameData::MissionRandom.end());
    return list;
}

// The level's monsters for the night, the night's own when the level's spawn table has none.
std::vector<std::string> NightMonsters(const LevelData& level, const GameTool::NightRules& night) {
    // The spawn table is looked up by the night's mode index. A row that exists but is empty
    // counts as missing and falls through to the default monsters.
    auto row = level.spawn.find(night.ModeIndex());
    if (row != level.spawn.end() && !row->second.empty()) return row->second;
    return {night.defaultMonsters.begin(), night.defaultMonsters.end()};
}

// The upper bound is never drawn: a draw with min 1 and maxExclusive 3 gives 1 or 2.
int DrawCap(GameTool::NightRules::Draw draw) { return engine::Random::Range(draw.min, draw.maxExclusive); }
}  // namespace

// Runs as soon as the component is added, so the link is installed before the template places the
// level's own monsters.
LevelController::LevelController() { MonsterNightLink::Install(); }

// Needs RegisterTemplates to have run. A number without a template is logged and gives null, so
// the caller has to check the result in either failing case.
engine::Ref<engine::GameObject> LevelController::Instantiate(int number, engine::Transform* parent) {
    std::string name = "Levels/Level_" + std::to_string(number);
    if (!engine::Templates::Has(name)) {
        engine::Log::Error("LevelController: no level template " + name);
        return {};
    }
    return engine::Templates::Instantiate(name, parent);
}

void LevelController::RegisterTemplates() {
    KeyLevel::RegisterTemplate();
    CoinIngameController::RegisterTemplate();
    // The same numbers stand in LevelContentChecks::kLevels; a level added to one list has to be
    // added to the other, or it is either unchecked or cannot be built.
    for (int number : {1, 2, 4, 5, 8, 9}) {
        // The number is captured by value because the builder runs later, when the loop variable
        // no longer exists. The content is loaded anew for each instance built.
        engine::Templates::Register("Levels/Level_" + std::to_string(number), [number](engine::Transform* parent) {
            auto data = LevelData::Load(number);
            if (!data) return engine::Ref<engine::GameObject>();
            auto root = engine::GameObject::Create("Level_" + std::to_string(number), parent);
            LevelBuilder::Build(*data, root->GetTransform());
            auto level = root->AddComponent<LevelController>();
            // The controller keeps its own copy, because the loaded data is gone once the builder
            // returns while the spawn still reads the monster table from it.
            level->level = *data;
            // Empty children that serve as parents for what is spawned later: keys, crew, path
            // markers, and monsters together with captains.
            auto point = [&](const char* n) { return engine::GameObject::Create(n, root->GetTransform())->GetTransform(); };
            level->key_point = engine::Ref<engine::Transform>(point("key_point"));
            level->character_point = engine::Ref<engine::Transform>(point("character_point"));
            level->targetchar_point = engine::Ref<engine::Transform>(point("targetchar_point"));
            level->boss_point = engine::Ref<engine::Transform>(point("boss_point"));
            if (const LevelMarker* start = data->First("start")) level->startPoint = {start->at.x, start->at.y, 0};
            // Position and room are pushed in pairs, so one spawn point index is valid for both
            // lists. SpawnMonster relies on that.
            for (const LevelMarker* m : data->All("monster")) {
                level->posInstanceBossWobbo.push_back(m->at);
                level->posInstanceBossRoom.push_back(m->room);
            }
            LevelObjects::Build(*data, root->GetTransform(), *level);
            // After the level's own objects: the traps start (and draw their first wait) after the level.
            Monsters::LevelMonsters::PlaceInLevel(MonsterNightLink::Markers(*data), root->GetTransform());
            // The grid is only attached here. Start scans it, once the colliders of everything
            // built above are in place.
            level->pathGrid = LevelBuilder::AddPathGrid(*root, *data);
            return root;
        });
    }
}

// The order matters: transforms are synced first so that the scan and the overlap tests see the
// colliders where the builder put them, and the free cells are listed before the delayed draw
// picks key cells from them.
void LevelController::Start() {
    engine::Physics2D::SyncTransforms();
    if (pathGrid != nullptr) pathGrid->Scan();
    GridCheck();
    RandomMission();
    ScanMap();
}

// Maps a cell index to the world, with the grid centred on the origin. With width 40, depth 30 and
// cellSize 2, cell (0, 0) lies at (-20, -15) and cell (3, 5) at (-14, -5). The halves are integer
// divisions, so an odd width of 41 also shifts by 20.
engine::Vector2 LevelController::GetWorldPos(int x, int y) const {
    int width = pathGrid != nullptr ? pathGrid->Width() : level.width;
    int depth = pathGrid != nullptr ? pathGrid->Depth() : level.height;
    return {float(x * cellSize - width / 2), float(y * cellSize - depth / 2)};
}

// True means the spot is blocked, not free: some solid collider lies within viewRadius. Triggers
// are ignored, so a cell inside a trigger area still counts as free.
bool LevelController::GetRadiusPos(engine::Vector2 pos) const {
    std::vector<engine::Ref<engine::Collider2D>>& results = overlapBuffer_;
    int n = engine::Physics2D::OverlapCircleNonAlloc(pos, viewRadius, results, 5);
    // Bounded by both the returned count and the buffer size, since the buffer is kept between
    // calls and only the first n entries belong to this query.
    for (int i = 0; i < n && i < int(results.size()); ++i)
        if (results[size_t(i)] != nullptr && !results[size_t(i)]->IsTrigger()) return true;
    return false;
}

// Tests one point per cellSize step. A 40 by 30 grid with cellSize 2 gives 20 by 15 candidates, x
// from -20 to 18 and y from -15 to 13. The list shows the colliders as they were at this call;
// DelayScanMap rescans the path grid but does not rebuild it.
void LevelController::GridCheck() {
    listPosGrid.clear();
    int width = pathGrid != nullptr ? pathGrid->Width() : level.width;
    int depth = pathGrid != nullptr ? pathGrid->Depth() : level.height;
    for (int i = 0; i < width / cellSize; ++i)
        for (int j = 0; j < depth / cellSize; ++j) {
            engine::Vector2 p = GetWorldPos(i, j);
            if (!GetRadiusPos(p)) listPosGrid.push_back(p);
        }
}

// Without stations it returns before the shuffle, so the shared task order stays as the previous
// level left it.
void LevelController::RandomMission() {
    if (listMissionIngame.empty()) return;
    std::vector<int>& list = MissionRandom();
    Tollvar::FirebaseService::APIExtention::Shuffle(list);
    // A random station takes the entry at its own index in the station list, not the next unused
    // one. With station 0 fixed and 1 and 2 random, entries 1 and 2 are used and entry 0 is passed
    // over, so two stations never read the same entry.
    for (size_t a = 0; a < listMissionIngame.size(); ++a) {
        if (!listMissionIngame[a].randomMission) continue;
        if (a >= list.size()) {
            engine::Log::Error("LevelController: random station " + std::to_string(a) +
                               " has no entry in the random task list; it keeps its own task");
            continue;
        }
        listMissionIngame[a].mission = list[a];
    }
    // Random stations are set up here; the others set themselves up when they start. A station
    // whose task has no table entry is logged by its set-up and left out of the night.
    std::vector<MissionStation> kept;
    // Each entry that has a station object gets its task written and is set up here, whether
    // random or not. The task is written first because the set-up depends on it. Entries without a
    // station object are kept as they are.
    for (MissionStation& s : listMissionIngame) {
        if (s.station != nullptr) {
            s.station->missionIngameName = static_cast<GameTool::MissionIngameName>(s.mission);
            if (!s.station->SetupStart()) continue;
        }
        kept.push_back(s);
    }
    // Dropped stations vanish from the list for good, so its size is the number of task slots the
    // HUD later shows on a task night.
    listMissionIngame = std::move(kept);
}

void LevelController::ScanMap() { RestartRoutine("DelayScanMap", DelayScanMap()); }

// The key cells exist only after both waits, 0.4 in total from the call. LoadKeyLevel draws none
// itself, so a key night spawned earlier finds no cells to place its keys on.
engine::Routine LevelController::DelayScanMap() {
    co_await engine::Wait(0.2);
    if (pathGrid != nullptr) pathGrid->Rescan();
    co_await engine::Wait(0.2);
    // The returned position is not needed; the call is made to fill lstPosKey.
    GetPosInstanceKey();
}

// Chooses from the free cells up to the night's target and keeps the result in lstPosKey. Calling
// it again with enough cells chosen adds nothing, which lets the captain spawn repeat it.
engine::Vector2 LevelController::GetPosInstanceKey() {
    return KeyCellDraw::Draw(listPosGrid, {startPoint.x, startPoint.y}, GameController::NightTarget(), lstPosKey);
}

bool LevelController::IsCheckPosInstanceKey(engine::Vector2 pos) const {
    return KeyCellDraw::FarFromChosen(pos, lstPosKey, 2);
}

engine::Vector2 LevelController::GetPosRoamingGrid() const {
    // With no free cell the start point is the answer; the index draw below would otherwise read
    // from an empty list.
    if (listPosGrid.empty()) return {startPoint.x, startPoint.y};
    return listPosGrid[size_t(engine::Random::Range(0, int(listPosGrid.size())))];
}

// Spawns the whole night in a fixed order: player, bots, monsters, HUD panel, then keys or
// captains. A second call does nothing.
void LevelController::LoadAllDataMap() {
    if (spawned) return;
    // The steps below use these three singletons without checking them again. Returning before the
    // flag is set lets a later call try once more.
    if (!GameController::IsInstanceValid() || !GameTool::CameraController::IsInstanceValid() ||
        !GamePlayMenu::IsInstanceValid()) {
        engine::Log::Warning("LevelController: the spawn needs the night controller, the camera and the HUD");
        return;
    }
    // Set before the work begins, so a spawn that fails halfway, for example for want of a pool,
    // is not repeated on top of what already exists.
    spawned = true;
    const GameTool::NightRules& night = GameController::Rules();
    // The player comes first because this call clears listCharacter and the bots are appended
    // after it.
    Instance_CharacterControl();
    Instance_CharAI(night.crewCount);
    std::vector<std::string> monsters = NightMonsters(level, night);
    for (size_t i = 0; i < monsters.size(); ++i) {
        // Either monster i stands at marker i, or each monster draws a marker by itself and
        // several may share one. The max keeps the draw valid in a level without markers; it then
        // gives point 0, which SpawnMonster treats as out of range.
        size_t point = night.monstersAtOwnPoints
                           ? i
                           : size_t(engine::Random::Range(0, std::max(1, int(posInstanceBossWobbo.size()))));
        SpawnMonster(monsters[i], point);
    }
    // The HUD's panel first: the keys take their icons from the item set it draws.
    auto hud = GamePlayMenu::Instance();
    using Panel = GameTool::NightRules::HudPanel;
    // Item slots and the counter show the night's target, while task slots show the stations left
    // after RandomMission, so the level must have started before this.
    switch (night.hudPanel) {
        case Panel::ItemSlots: hud->LoadItemsCollectIngame(night.targetCount); break;
        case Panel::TaskSlots: hud->LoadItemsCollectIngame(int(listMissionIngame.size())); break;
        case Panel::Counter: hud->SetItemDisplayIngame(0, night.targetCount); break;
        case Panel::Ranking: hud->LoadDataRanking(); break;
    }
    using Objective = GameTool::NightRules::Objective;
    // Other objectives need no extra spawn here; their objects are already part of the built
    // level.
    if (night.objective == Objective::Keys) LoadKeyLevel(night.targetCount);
    if (night.objective == Objective::Blood) LoadBossCaptainZelmo(night.targetCount);
}

void LevelController::Instance_CharacterControl() {
    listCharacter.clear();
    if (!GameTool::PoolingManager::IsInstanceValid()) {
        engine::Log::Error("LevelController: no object pool for the crew");
        return;
    }
    auto game = GameController::Instance();
    if (GameController::Rules().forcesCrewSide) game->typeCharacter = GameTool::TypeCharacter::Crewling;
    // These defaults stand when there is no profile data, so a night can be played without it.
    int skin = 0;
    std::string name = "Player";
    if (GameTool::GameData::IsInstanceValid()) {
        skin = GameTool::GameData::Instance()->SkinSelectedID();
        name = GameTool::GameData::Instance()->PlayerName();
    }
    // The pool may give nothing, or an object without the expected component. Both end as a null
    // player and are caught by one check.
    auto item = GameTool::PoolingManager::Instance()->GetObject(GameTool::ePrefabPool::Character_Control,
                                                                 character_point.Get(), startPoint);
    auto player = item != nullptr ? item->GetGameObject()->GetComponent<CharacterControl>() : engine::Ref<CharacterControl>();
    if (player == nullptr) {
        engine::Log::Error("LevelController: the pool gave no Character_Control");
        return;
    }
    float scale = CharacterManager::kFigureScale;
    player->GetTransform()->SetLocalScale({scale, scale, 1});
    player->SetDataInit(0, skin, name, true);
    game->GetCharacterControl(player);
    // The player is placed 3 below the start point and the bots 2.5 below it: for a start at (4,
    // 10) the player stands at (4, 7) and the bots at y 7.5 with x between 2.5 and 5.5.
    player->GetTransform()->SetPosition(startPoint + engine::Vector3{0, -3, 0});
    GameTool::CameraController::Instance()->SetFollow(player->GetTransform(), 0, 0, 1, 1);
    // Panel 0 and id 0 belong to the player; the bots use 1 and up.
    GamePlayMenu::Instance()->LoadAlivePanel(0, skin, false);
    listCharacter.push_back(player);
}

void LevelController::Instance_CharAI(int n) {
    const GameTool::NightRules& night = GameController::Rules();
    // Both caps are drawn once per night, before the pool check, and counted down as bots receive
    // the ability.
    maxAIaccelation = DrawCap(night.boostCap);
    maxAIDummy = DrawCap(night.strawCap);
    if (!GameTool::PoolingManager::IsInstanceValid()) return;
    auto pool = GameTool::PoolingManager::Instance();
    const auto& names = GamePlayMenu::listNamePlayer;
    int pets = GameTool::PetResourceData::kPetCount;
    // The size of the loaded pet list wins over the built-in count, so a drawn pet index fits the
    // data in use.
    if (GameTool::GameData::IsInstanceValid())
        pets = int(GameTool::GameData::Instance()->petResourceData.listPetResource.size());
    for (int i = 0; i < n; ++i) {
        float x = engine::Random::Range(-1.5f, 1.5f);
        engine::Vector3 at = startPoint + engine::Vector3{x, -2.5f, 0};
        auto item = pool->GetObject(GameTool::ePrefabPool::Character_AI, character_point.Get(), at);
        auto bot = item != nullptr ? item->GetGameObject()->GetComponent<CharacterAI>() : engine::Ref<CharacterAI>();
        // The first failure ends the loop; bots made so far stay in the night and the crew is
        // simply smaller.
        if (bot == nullptr) {
            engine::Log::Error("LevelController: the pool gave no Character_AI");
            return;
        }
        float scale = CharacterManager::kFigureScale;
        bot->GetTransform()->SetLocalScale({scale, scale, 1});
        // When the name list runs out, the name is made from the index: the bot at index 2 becomes
        // "Crew 3".
        std::string name = size_t(i) < names.size() ? names[size_t(i)] : "Crew " + std::to_string(i + 1);
        int skin = -1, pet = -1;
        // The first half of the bots get a pet and a skin from 0 to 8, the rest no pet and a skin
        // from 0 to 26. With 9 bots, integer division gives 4 with pets and 5 without.
        if (i < n / 2) {
            skin = engine::Random::Range(0, 9);
            pet = engine::Random::Range(0, std::max(1, pets));
        } else {
            skin = engine::Random::Range(0, 27);
        }
        bot->SetDataInit(i + 1, skin, name, true);
        if (pet >= 0) bot->SpawnPet(pet);
        GamePlayMenu::Instance()->LoadAlivePanel(i + 1, skin, true);
        // Each bot has a 25% chance while the cap lasts, so early bots are favoured. The random
        // value is drawn before the cap is tested, so a used-up cap does not change how many
        // values this test consumes.
        if (engine::Random::Value() < 0.25f && maxAIaccelation > 0) {
            --maxAIaccelation;
            bot->Accelation_Skill();
        }
        // The same scheme with an 80% chance: with a cap of 2, the straws are usually gone after
        // the first few bots.
        if (engine::Random::Value() < 0.8f && maxAIDummy > 0) {
            --maxAIDummy;
            bot->botUseStraw = true;
        }
        // With the player at position 0, the bot with id i + 1 also sits at position i + 1.
        listCharacter.push_back(bot);
        bot->radiusAttack = {2, 1};
    }
}

// Null entries are skipped in each list, so a position in the dump need not equal the index in the
// controller's list. The method only reads state.
void LevelController::DumpObjects(nlohmann::ordered_json& night) const {
    night["keyCells"] = lstPosKey.size();
    night["freeCells"] = listPosGrid.size();
    auto captains = nlohmann::ordered_json::array();
    for (const auto& captain : listBossCapatin)
        if (captain != nullptr) captains.push_back(captain->DumpEntry());
    night["captains"] = captains;
    auto keys = nlohmann::ordered_json::array();
    for (const auto& key : lstKey)
        if (key != nullptr) keys.push_back(key->DumpEntry());
    night["keys"] = keys;
    // A level without a delivery point reports 0 delivered.
    night["delivered"] = targetKey != nullptr ? targetKey->delivered : 0;
    auto stations = nlohmann::ordered_json::array();
    for (const auto& s : listMissionIngame)
        if (s.station != nullptr) stations.push_back(s.station->DumpEntry());
    night["stations"] = stations;
    auto doors = nlohmann::ordered_json::array();
    for (const auto& door : listDoor) {
        if (door == nullptr) continue;
        engine::Vector3 p = door->GetTransform()->Position();
        doors.push_back({{"kind", door->doorModeRun ? "timed" : "switch"}, {"open", door->IsOpen()}, {"x", p.x}, {"y", p.y}});
    }
    night["doors"] = doors;
    auto pickups = nlohmann::ordered_json::array();
    auto addPickup = [&pickups](const ItemIngameCollectBase& item) {
        engine::Vector3 p = item.GetTransform()->Position();
        pickups.push_back({{"kind", item.Kind()}, {"value", item.ItemValue}, {"collected", item.collected}, {"x", p.x}, {"y", p.y}});
    };
    for (const auto& item : listPickup)
        if (item != nullptr) addPickup(*item);
    for (const auto& room : listRoomcontrol) {
        if (room == nullptr) continue;
        // Room coins are not taken from listPickup but found among the direct children of each
        // room. Coins that are inactive and not collected are left out; a collected one is
        // reported even when its object has been switched off.
        for (int c = 0; c < room->GetTransform()->ChildCount(); ++c)
            if (auto coin = room->GetTransform()->GetChild(c)->GetGameObject()->GetComponent<ItemIngameCollectBase>())
                if (coin->GetGameObject()->ActiveSelf() || coin->collected) addPickup(*coin);
    }
    night["pickups"] = pickups;
}

// lstKey holds each placed key for the whole night, while this list is a snapshot of the active
// ones. It does not follow later changes, so it must be rebuilt whenever a key is picked up or
// dropped.
void LevelController::RefreshKeysForBots() {
    lstCurrentKeyAIMove.clear();
    for (const auto& key : lstKey)
        if (key != nullptr && key->GetGameObject()->ActiveSelf()) lstCurrentKeyAIMove.push_back(key);
}

// Keys and captains must be active to have their arrow checked; for captains an inactive parent is
// enough to exclude them. Stations and machines are checked whatever their active state. A rule
// without a case here leaves the arrows as they are.
void LevelController::CheckObjectiveArrows() {
    using Arrows = GameTool::NightRules::Arrows;
    switch (GameController::Rules().objectiveArrows) {
        case Arrows::Keys:
            for (const auto& key : lstKey)
                if (key != nullptr && key->GetGameObject()->ActiveSelf()) key->CheckWaypoint();
            break;
        case Arrows::Stations:
            for (const auto& s : listMissionIngame)
                if (s.station != nullptr) s.station->CheckPointMission();
            break;
        case Arrows::Captains:
            for (const auto& captain : listBossCapatin)
                if (captain != nullptr && captain->GetGameObject()->ActiveInHierarchy()) captain->CheckWaypoint();
            break;
        case Arrows::Machines:
            for (const auto& machine : listMachine)
                if (machine != nullptr) machine->CheckPointMachine();
            break;
    }
}

void LevelController::SetStateHolepipe() {
    for (auto& pipe : holepipelist)
        if (pipe != nullptr) pipe->ShowWayPoint(false);
}

// Compares squared distances, which gives the same order without a root. From (0, 0), pipes at (3,
// 4) and (0, 5) both give 25, and the first stays because only a smaller value replaces it.
// Without pipes it returns (x, y, 0) and leaves indexHolepipe at -1, so the index tells whether
// one was found.
engine::Vector3 LevelController::SetDistanceHolepipe(float x, float y) {
    indexHolepipe = -1;
    float best = 0;
    engine::Vector3 at{x, y, 0};
    for (size_t i = 0; i < holepipelist.size(); ++i) {
        if (holepipelist[i] == nullptr) continue;
        engine::Vector3 p = holepipelist[i]->GetTransform()->Position();
        float d = (p.x - x) * (p.x - x) + (p.y - y) * (p.y - y);
        // The negative index lets the first pipe in whatever its distance; best starts at 0 and
        // could not be beaten otherwise.
        if (indexHolepipe < 0 || d < best) {
            best = d;
            indexHolepipe = int(i);
            at = p;
        }
    }
    return at;
}

// Each call creates a new object, so a figure should ask once and keep its marker.
engine::Ref<engine::Transform> LevelController::SetTargetAI() {
    auto marker = engine::GameObject::Create("PathTarget", targetchar_point.Get());
    return engine::Ref<engine::Transform>(marker->GetTransform());
}

void LevelController::SpawnMonster(const std::string& poolKey, size_t point) {
    // Recorded before any check, so the list also holds keys whose spawn failed and can be longer
    // than listMonster.
    spawnedMonsterKeys.push_back(poolKey);
    // A point past the markers falls back to a default position instead of failing the spawn.
    engine::Vector2 at = point < posInstanceBossWobbo.size() ? posInstanceBossWobbo[point] : engine::Vector2{};
    // The text from the spawn table must match the name of a pool entry; anything else is logged
    // and skipped.
    auto key = engine::EnumParse<GameTool::ePrefabPool>(poolKey);
    if (!key || !GameTool::PoolingManager::IsInstanceValid()) {
        engine::Log::Error("LevelController: no pool for monster " + poolKey);
        return;
    }
    // Monsters face right at their spawn: local scale (0.5, 0.5).
    auto item = GameTool::PoolingManager::Instance()->GetObject(*key, boss_point.Get(), {at.x, at.y, 0}, {0.5f, 0.5f, 0});
    auto monster = item != nullptr ? item->GetGameObject()->GetComponent<Monsters::BossManager>()
                                   : engine::Ref<Monsters::BossManager>();
    if (monster == nullptr) {
        engine::Log::Error("LevelController: the pool gave no monster for " + poolKey);
        return;
    }
    // A race level names the room its spawn point's monster hunts in.
    int room = point < posInstanceBossRoom.size() ? posInstanceBossRoom[point] : 0;
    // Room 0 leaves the monster's own room untouched. The room is set only on nights where the
    // crew runs rooms, and only for monsters that have the hunter component.
    if (room > 0 && GameController::Rules().crewRunsRooms)
        if (auto hunter = item->GetGameObject()->GetComponent<Monsters::BossHunter>()) hunter->currentRoomTarget = room;
    listMonster.push_back(monster);
}

int LevelController::KeyCellsFor(int n, const char* what) const {
    // With 8 wanted and 5 cells chosen, 5 are placed and the shortfall is logged; the night goes
    // on with fewer objects than its target.
    int placed = std::min(n, int(lstPosKey.size()));
    if (placed < n)
        engine::Log::Error("LevelController: " + std::to_string(lstPosKey.size()) + " key cells for " +
                           std::to_string(n) + " " + what + "; placing " + std::to_string(placed));
    return placed;
}

// Uses the cells as DelayScanMap left them, without drawing more. The HUD panel must already be
// loaded, as the keys take their icons from it.
void LevelController::LoadKeyLevel(int n) {
    int placed = KeyCellsFor(n, "keys");
    lstKey.clear();
    if (!GameTool::PoolingManager::IsInstanceValid()) {
        engine::Log::Error("LevelController: no object pool for the keys");
        return;
    }
    for (int i = 0; i < placed; ++i) {
        engine::Vector3 at{lstPosKey[size_t(i)].x, lstPosKey[size_t(i)].y, 0};
        auto pooled = GameTool::PoolingManager::Instance()->GetObject(GameTool::ePrefabPool::KeyLevel, key_point.Get(), at);
        auto key = pooled != nullptr ? pooled->GetGameObject()->GetComponent<KeyLevel>() : engine::Ref<KeyLevel>();
        // A failed key leaves its cell empty while i still advances, so the others keep their
        // piece number and cell, though their position in lstKey may be lower than that number.
        if (key == nullptr) continue;
        key->GetGameObject()->SetTag("ItemPullDrag");
        key->Init(i, 1);
        lstKey.push_back(key);
    }
    // The bots need this first list; without it they would see no free key until the next refresh.
    RefreshKeysForBots();
}

void LevelController::LoadBossCaptainZelmo(int n) {
    // The captains stand on the key cells; the draw adds cells only while fewer than the target.
    GetPosInstanceKey();
    // Counted after the draw above, so cells added by it are included, even when the spawn comes
    // before the delayed draw.
    int placed = KeyCellsFor(n, "captains");
    if (!GameTool::PoolingManager::IsInstanceValid()) return;
    for (int i = 0; i < placed; ++i) {
        engine::Vector3 at{lstPosKey[size_t(i)].x, lstPosKey[size_t(i)].y, 0};
        auto item = GameTool::PoolingManager::Instance()->GetObject(GameTool::ePrefabPool::BossCaptainZelmoAI,
                                                                    boss_point.Get(), at);
        if (item == nullptr) continue;
        auto captain = item->GetGameObject()->GetComponent<Monsters::BossCaptainZelmo>();
        if (captain == nullptr) continue;
        listBossCapatin.push_back(captain);
        captain->GetTransform()->SetPosition(at);
    }
}

}  // namespace Night
