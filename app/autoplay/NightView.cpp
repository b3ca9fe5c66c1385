/*
 * Takes a snapshot of the running night from the live game objects, so the autoplayer can decide
 * on positions and flags without touching the game itself. Read fills the view in a fixed order
 * because its helpers use fields set before them: the goal kind, the carrying flag and the ring
 * shape the goal list, while the player's position and light radius decide which monsters count as
 * seen. The helpers append to the view's lists and keep nothing between frames. When Read returns
 * early, the unset fields hold the header's defaults and playing stays false.
 */
#include "app/autoplay/NightView.h"

#include "Monsters/Base/BossManager.h"
#include "Monsters/Level/BossCaptainZelmo.h"
#include "Monsters/Level/BossKrondo.h"
#include "Night/Crew/CharacterControl.h"
#include "Night/GameController.h"
#include "Night/Level/LevelController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/nav/GridGraph.h"
#include "engine/ui/UiAutomation.h"

namespace app::autoplay {
namespace {
using Objective = GameTool::NightRules::Objective;

engine::Vector2 Flat(engine::Vector3 p) { return {p.x, p.y}; }

template <typename T>
engine::Vector2 At(const T& component) { return Flat(component.GetTransform()->Position()); }

NightView::Goal GoalOf(Objective objective) {
    switch (objective) {
        case Objective::Tasks: return NightView::Goal::Tasks;
        case Objective::Blood: return NightView::Goal::Blood;
        case Objective::Finish: return NightView::Goal::Race;
        // An objective without a case of its own is played as Keys, which is also the view's
        // default goal.
        default: return NightView::Goal::Keys;
    }
}

// Every floor cell of the row a race line crosses: the line is as wide as the level.
void LineCells(const Night::LevelData& level, const Night::LevelMarker& line, std::vector<engine::Vector2>& out) {
    // A marker whose row lies outside the level adds no goals, which keeps the row lookup below in
    // range.
    if (line.row < 0 || size_t(line.row) >= level.rows.size()) return;
    const std::string& cells = level.rows[size_t(line.row)];
    // Walls are left out: a row "#..#" yields the centres of columns 1 and 2, and the planner
    // heads for whichever is cheaper to reach.
    for (int col = 0; col < int(cells.size()); ++col)
        if (cells[size_t(col)] != '#') out.push_back(level.CellCenter(col, line.row));
}

// The next checkpoint is the one whose room is one above the number passed: with passed at 2, the
// markers of room 3. Markers that share a room all add their rows.
void RaceGoals(const Night::LevelController& level, int passed, std::vector<engine::Vector2>& out) {
    for (const Night::LevelMarker* m : level.level.All("checkpoint"))
        if (m->room == passed + 1) LineCells(level.level, *m, out);
    // The finish becomes the goal once no checkpoint cell was added. This test relies on `out`
    // arriving empty, which holds because Read starts from a fresh view.
    if (out.empty())
        if (const Night::LevelMarker* finish = level.level.First("finish")) LineCells(level.level, *finish, out);
}

void ObjectiveGoals(const Night::LevelController& level, const Night::CharacterControl& me, NightView& view) {
    switch (view.goal) {
        case NightView::Goal::Keys:
            if (view.carrying) { view.goals.push_back(view.ring); return; }
            for (auto& key : level.lstKey)
                if (key != nullptr && key->GetGameObject()->ActiveInHierarchy() && key->carrier == nullptr && !key->delivered)
                    view.goals.push_back(At(*key));
            return;
        case NightView::Goal::Blood:
            if (view.carrying) { view.goals.push_back(view.ring); return; }
            for (auto& captain : level.listBossCapatin)
                if (captain != nullptr && captain->IsStanding() && !captain->taken) view.goals.push_back(At(*captain));
            return;
        case NightView::Goal::Tasks:
            for (auto& s : level.listMissionIngame) {
                auto& station = s.station;
                if (station == nullptr || station->completed || !station->live) continue;
                if (station->waiting && me.mission != station) continue;  // someone else works it
                // Taken before the push below, so it is the index this station is about to get in
                // goals: 2 when two are listed already. It stays -1 unless the player's own
                // mission is a station that is waiting.
                if (me.mission == station && station->waiting) view.atStation = int(view.goals.size());
                view.goals.push_back(At(*station));
            }
            return;
        case NightView::Goal::Race: RaceGoals(level, me.currentRoomTarget, view.goals); return;
    }
}

// Distance alone decides, edge included, so view.player and view.lightRadius must be set before
// this is called.
void Seen(engine::Vector2 at, const NightView& view, std::vector<engine::Vector2>& out) {
    if (engine::Vector2::Distance(at, view.player) <= view.lightRadius) out.push_back(at);
}

// The hunters and the level's striker; the wanderer that only talks is no danger.
void Monsters(const Night::LevelController& level, NightView& view) {
    for (auto& m : level.listMonster)
        if (m != nullptr && m->GetGameObject()->ActiveInHierarchy() && !m->isLose) Seen(At(*m), view, view.monsters);
    // Found by its type instead of through listMonster, then put to the same light test.
    for (auto& m : engine::Object::FindObjectsOfType<Monsters::BossKrondo>(false))
        if (m != nullptr && m->IsActiveAndEnabled()) Seen(At(*m), view, view.monsters);
}

void Floor(const Night::LevelController& level, NightView& view) {
    // This may be null; AutoPlayer::Decide then stands still.
    view.grid = level.pathGrid;
    for (auto& cabinet : level.listCabinet)
        if (cabinet != nullptr && !cabinet->occupied) view.cabinets.push_back(At(*cabinet));
    for (auto& door : level.listDoor) {
        if (door == nullptr || door->IsOpen() || door->myBox == nullptr) continue;
        engine::Rect box = door->myBox->Bounds();
        // A box without area is skipped, since the margin the planner adds around a block would
        // make even a point close the nodes near it.
        if (box.width > 0 && box.height > 0) view.closedDoors.push_back({box.Min(), box.Max()});
    }
}
}  // namespace

NightView NightView::Read() {
    NightView view;
    if (!Night::GameController::IsInstanceValid() || !Night::LevelController::IsInstanceValid()) return view;
    auto game = Night::GameController::Instance();
    auto level = Night::LevelController::Instance();
    // The result is read before the early return below, so AutoPlayer::WatchResult learns of it
    // even when there is no figure left to steer.
    view.over = game->isWin || game->isLose;
    view.won = game->isWin;
    auto me = game->_charControl.As<Night::CharacterControl>();
    if (me == nullptr || !game->startGame || !level->spawned) return view;
    view.goal = GoalOf(Night::GameController::Rules().objective);
    // The figure's body sits a little above its feet; that is what has to pass the doorways.
    view.player = At(*me) + engine::Vector2{0, 0.25f};
    // Without this light the default radius of the header stays in force.
    if (me->lightBodyNormal != nullptr) view.lightRadius = me->lightBodyNormal->pointLightOuterRadius;
    view.carrying = me->isCarry || me->isGetBlood;
    // A hidden figure drops its shadow.
    view.hidden = me->isCabinetHide && !(me->shadow != nullptr && me->shadow->ActiveSelf());
    // The HUD's own button tells whether a cabinet is in reach, and it is the same button
    // AutoPlayer presses.
    view.atCabinet = engine::UiAutomation::FindClickable("CabinetHideBtn") != nullptr;
    view.missionOffered = engine::UiAutomation::FindClickable("MissionButton") != nullptr;
    // Must come before ObjectiveGoals, which copies the ring into the goals while something is
    // carried.
    if (level->targetKey != nullptr) view.ring = At(*level->targetKey);
    ObjectiveGoals(*level, *me, view);
    Monsters(*level, view);
    Floor(*level, view);
    view.playing = !view.over && !me->IsOut();
    return view;
}

}  // namespace app::autoplay
