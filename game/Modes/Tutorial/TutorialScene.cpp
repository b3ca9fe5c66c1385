/*
 * Builds the tutorial scene: first managers, camera and canvas, then the room from its level file,
 * with the lesson's objects placed at the room's markers. BuildWorld uses those markers without
 * testing them, so it may run only on a level that CheckLevel has accepted, which is the only kind
 * LoadLevel returns. The objects go to TutorialSceneManager through its public fields, and of
 * these only the player starts active; the others wait for their lesson step. If the room cannot
 * be used, Build asks for the gameplay scene instead.
 */
#include "Modes/Tutorial/TutorialScene.h"

#include <array>
#include <deque>

#include "Data/Tables/ItemsIngameData.h"
#include "GameTool/Palette.h"
#include "GameTool/PersistentRoot.h"
#include "GameTool/Pooling/PoolingManager.h"
#include "GameTool/Scenes/SceneLoadManager.h"
#include "GameTool/Screens/CanvasManager.h"
#include "GameTool/Screens/CanvasPrefManager.h"
#include "Modes/Tutorial/TutorialLineEffect.h"
#include "Modes/Tutorial/TutorialNightView.h"
#include "Modes/Tutorial/TutorialPlayMenu.h"
#include "Modes/Tutorial/TutorialSceneManager.h"
#include "Monsters/Base/MonsterTemplates.h"
#include "Night/Level/LevelBuilder.h"
#include "Night/Objects/ObjectLook.h"
#include "Night/TutorialLink.h"
#include "Presentation/Rig/MixSkinManager.h"
#include "Presentation/World/CameraController.h"
#include "engine/camera/CameraFollow.h"
#include "engine/camera/CameraShake.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiBuilder.h"

namespace Modes {
using engine::Ref;

namespace {
// An orthographic size is half the visible height, so the view shows 13 units from top to bottom.
constexpr float kCameraHalfHeight = 6.5f;
// A lesson monster must find its way to the objective within this many steps of floor: it
// appears where it can reach the standing player at once.
constexpr int kMonsterReach = 10;

struct LessonMonster {
    const char* poolKey;
    const char* objective;  // the marker where the player stands when it appears
};
// The pool key serves twice: it names the monster to build and must equal the `item` of its marker
// in the level file.
constexpr std::array<LessonMonster, 3> kMonsters{{{"BossQuilloBirdAI", "key"},
                                                  {"BossSivvyAI", "station"},
                                                  {"BossKrondoBrontAI", "captain"}}};

// Steps of floor from one cell to another (4-neighbour); -1 when there is no way.
int FloorSteps(const Night::LevelData& level, const Night::LevelMarker& from, const Night::LevelMarker& to) {
    // A breadth-first search; `seen` holds the distance of each visited cell and -1 for the
    // others. Cells leave the queue in order of distance, so the first arrival at the goal is the
    // shortest way, and equal cells give 0. Both markers must lie inside the level, because the
    // start is used as an index unchecked; CheckLevel makes sure of that first.
    std::vector<int> seen(size_t(level.width * level.height), -1);
    std::deque<std::pair<int, int>> open{{from.col, from.row}};
    seen[size_t(from.row * level.width + from.col)] = 0;
    while (!open.empty()) {
        auto [c, r] = open.front();
        open.pop_front();
        int d = seen[size_t(r * level.width + c)];
        if (c == to.col && r == to.row) return d;
        for (auto [dc, dr] : std::array<std::pair<int, int>, 4>{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}}) {
            int nc = c + dc, nr = r + dr;
            // The bounds test has to come first, as the cell is then used as an index into `seen`.
            if (!level.Inside(nc, nr) || level.IsWall(nc, nr) || seen[size_t(nr * level.width + nc)] >= 0) continue;
            seen[size_t(nr * level.width + nc)] = d + 1;
            open.push_back({nc, nr});
        }
    }
    return -1;
}

// The first marker with this key wins; null when the level has none.
const Night::LevelMarker* MonsterMarker(const Night::LevelData& level, const char* poolKey) {
    for (const Night::LevelMarker* m : level.All("monster"))
        if (m->item == poolKey) return m;
    return nullptr;
}

Ref<engine::GameObject> Place(Ref<engine::GameObject> go, engine::Vector2 at, bool active) {
    if (go == nullptr) return go;
    // Moved before it is switched on, so an object that starts active does so at its place. An
    // empty handle is passed through for the caller to test.
    go->GetTransform()->SetPosition({at.x, at.y, 0});
    go->SetActive(active);
    return go;
}

// A missing template is logged and gives an empty Ref, so the rest of the room is still built and
// users of the field must test it.
template <class T>
Ref<T> PlaceTemplate(const char* name, engine::Transform* parent, engine::Vector2 at, bool active) {
    auto go = Place(engine::Templates::Instantiate(name, parent), at, active);
    if (go == nullptr) {
        engine::Log::Error(std::string("TutorialScene: no template ") + name);
        return {};
    }
    return go->GetComponent<T>();
}

// The guide line on the floor; the lesson points it from the player to its objective.
Ref<TutorialLineEffect> GuideLine(engine::Transform* parent, engine::Vector2 from, engine::Vector2 to) {
    auto go = engine::GameObject::Create("GuideLine", parent);
    auto line = go->AddComponent<engine::LineRenderer>();
    line->SetPositions({{from.x, from.y, 0}, {to.x, to.y, 0}});
    line->SetWidth(0.12f);
    line->SetColor(Night::ObjectLook::Delivery().WithAlpha(0.35f));
    line->SetSortingLayerName("Floor");
    line->SetSortingOrder(2);
    auto effect = go->AddComponent<TutorialLineEffect>();
    effect->_renderer = line;
    // The glow is a child of the line's object, so it is shown and hidden with the line. Order 3
    // draws it over the line's 2 on the same layer.
    effect->glow = Ref<engine::Transform>(
        Night::ObjectLook::Shape(go->GetTransform(), "Glow", "Circle", from, {0.4f, 0.4f},
                                 Night::ObjectLook::Delivery().WithAlpha(0.8f), "Floor", 3)->GetTransform());
    go->SetActive(false);
    return effect;
}

void BuildWorld(const Night::LevelData& level, TutorialSceneManager& manager) {
    using namespace engine;
    auto root = GameObject::Create("TutorialLevel");
    Night::LevelBuilder::Build(level, root->GetTransform());
    auto grid = Night::LevelBuilder::AddPathGrid(*root, level);
    Transform* t = root->GetTransform();
    // First can return null, but CheckLevel has already made sure that the kinds asked for here
    // are present.
    auto at = [&](const char* kind) { return level.First(kind)->at; };

    manager.guideLine = GuideLine(t, at("player"), at("key"));
    // The board holds as many pieces as a picture set may have: the profile's tables may load
    // after the scene is built.
    manager.targetKeyLevel = Night::TargetKeyLevel::Create(t, at("start"), int(GameTool::ItemsIngameData::kPiecesPerSet), 1);
    manager.targetKeyLevel->GetGameObject()->SetActive(false);
    const Night::LevelMarker* station = level.First("station");
    // The cast is covered by CheckLevel, which accepts only task numbers 1 to 19.
    manager.missionIngameName = static_cast<GameTool::MissionIngameName>(station->mission);
    manager.missionIngameControl = Night::MissionInGameController::Create(t, station->at, manager.missionIngameName, false);
    manager.missionIngameControl->GetGameObject()->SetActive(false);
    manager.keyLevel = PlaceTemplate<Night::KeyLevel>("Pool/KeyLevel", t, at("key"), false);
    manager.bossCaptainZelmo = PlaceTemplate<Monsters::BossCaptainZelmo>("Pool/BossCaptainZelmoAI", t, at("captain"), false);
    manager.characterControl = PlaceTemplate<Night::CharacterControl>("Pool/Character_Control", t, at("player"), true);
    for (const LessonMonster& lesson : kMonsters) {
        auto go = Place(Monsters::MonsterTemplates::Build(lesson.poolKey, t), MonsterMarker(level, lesson.poolKey)->at, false);
        // A monster that could not be built leaves its manager field empty; the other lessons are
        // not affected.
        if (go == nullptr) continue;
        go->GetTransform()->SetLocalScale({0.5f, 0.5f, 1});
        // The component found decides which field is filled, so the order of kMonsters does not
        // matter here.
        if (auto bird = go->GetComponent<Monsters::BossQuilloBird>()) manager.bossQuilloBird = bird;
        if (auto sivvy = go->GetComponent<Monsters::BossSivvy>()) manager.bossSivvy = sivvy;
        if (auto krondo = go->GetComponent<Monsters::BossKrondoBront>()) manager.bossKrondoBront = krondo;
    }
    // Positions set through transforms reach the physics bodies only with a sync. It comes before
    // the scan so that a scan querying colliders finds them where they were just placed.
    Physics2D::SyncTransforms();
    if (grid != nullptr) grid->Scan();
}
}  // namespace

std::optional<Night::LevelData> TutorialScene::LoadLevel(engine::ContentReader::ProblemSink sink) {
    auto level = Night::LevelData::LoadFile(kLevelFile, sink);
    if (!level) {
        // With a sink, problems go to the caller, who may be checking data without playing;
        // otherwise they go to the log.
        if (sink) sink(kLevelFile, "", "the tutorial room cannot be read");
        else engine::Log::Error(std::string(kLevelFile) + ": the tutorial room cannot be read");
        return std::nullopt;
    }
    if (!CheckLevel(*level, sink)) return std::nullopt;
    return level;
}

bool TutorialScene::CheckLevel(const Night::LevelData& level, engine::ContentReader::ProblemSink sink) {
    // Checking goes on after a problem, so one run reports everything wrong with the room.
    bool ok = true;
    auto report = [&](const std::string& field, const std::string& message) {
        ok = false;
        if (sink) sink(kLevelFile, field, message);
        else engine::Log::Error(std::string(kLevelFile) + ": " + field + ": " + message);
    };
    auto onFloor = [&](const Night::LevelMarker* m) { return m != nullptr && level.Inside(m->col, m->row) && !level.IsWall(m->col, m->row); };
    for (const char* kind : {"player", "start", "key", "station", "captain"})
        if (!onFloor(level.First(kind))) report("markers", std::string("no \"") + kind + "\" marker on the floor");
    // A missing station was reported by the loop above, so only its task number is left to check.
    if (const Night::LevelMarker* station = level.First("station"))
        if (station->mission < 1 || station->mission > 19)
            report("markers (station)", "task " + std::to_string(station->mission) + " is not one of the 19 tasks");
    for (const LessonMonster& lesson : kMonsters) {
        const Night::LevelMarker* m = MonsterMarker(level, lesson.poolKey);
        const Night::LevelMarker* goal = level.First(lesson.objective);
        std::string field = std::string("markers (monster ") + lesson.poolKey + ")";
        if (!onFloor(m)) {
            // Without a valid cell the search below cannot run. A bad objective is skipped in the
            // same way, since the marker loop has already reported it.
            report(field, "missing or in a wall");
        } else if (onFloor(goal)) {
            int steps = FloorSteps(level, *m, *goal);
            // Ten steps pass and eleven fail; -1 means walls cut the monster off entirely.
            if (steps < 0 || steps > kMonsterReach)
                report(field, std::string("cannot reach the ") + lesson.objective + " within " + std::to_string(kMonsterReach) +
                                  " steps: the lesson would wait for ever");
        }
    }
    return ok;
}

void TutorialScene::RegisterScreens() { TutorialPlayMenu::RegisterTemplate(); }

// The view keeps no state and looks everything up per call, so it can be installed before a
// tutorial scene exists.
void TutorialScene::InstallNightLink() { Night::TutorialLink::Install(std::make_unique<TutorialNightView>()); }

void TutorialScene::RegisterScene() {
    TutorialSceneManager::RegisterDumpSection();
    engine::SceneManager::RegisterScene(kName, [](engine::Scene&) { Build(); });
}

void TutorialScene::Build() {
    using namespace engine;
    GameTool::PersistentRoot::Ensure();
    Night::LevelBuilder::NameLayers();
    // The room is seen from above, so bodies must not fall toward the bottom of the screen.
    Physics2D::SetGravity({0, 0});
    auto managers = GameObject::Create("TutorialManagers");
    // Both managers are created only when none exists yet, so one that is already running is kept
    // and not doubled.
    if (!GameTool::MixSkinManager::IsInstanceValid())
        GameObject::Create("MixSkinManager", managers->GetTransform())->AddComponent<GameTool::MixSkinManager>();
    if (!GameTool::PoolingManager::IsInstanceValid())
        GameObject::Create("PoolingManager", managers->GetTransform())->AddComponent<GameTool::PoolingManager>();

    auto camera = GameObject::Create("Main Camera");
    camera->SetTag(Camera::kMainCameraTag);
    // Ten units back from the objects, which are placed at z 0, so that they lie in front of the
    // camera.
    camera->GetTransform()->SetPosition({0, 0, -10});
    auto view = camera->AddComponent<Camera>();
    view->SetBackgroundColor(GameTool::Palette::Night);
    view->SetOrthographicSize(kCameraHalfHeight);
    camera->AddComponent<CameraFollow>();
    camera->AddComponent<CameraShake>();
    camera->AddComponent<GameTool::CameraController>();

    auto canvas = ui::MakeCanvas("Canvas");
    canvas.Add<GameTool::CanvasPrefManager>();
    canvas.Add<GameTool::CanvasManager>();
    // An optional hook: the scene builds without it.
    if (addConnectivityChecker) addConnectivityChecker();

    auto level = LoadLevel();
    if (!level) {
        // Without its room the lesson cannot play: the night itself starts instead.
        Log::Error("TutorialScene: no playable room; the night starts without its lesson");
        if (GameTool::SceneLoadManager::IsInstanceValid()) GameTool::SceneLoadManager::Instance()->LoadSceneGamePlay();
        return;
    }
    // Created before the world because BuildWorld stores the objects in its fields.
    auto manager = GameObject::Create("TutorialSceneManager")->AddComponent<TutorialSceneManager>();
    BuildWorld(*level, *manager);
    if (manager->characterControl != nullptr) {
        // Starts the camera on the player, so the view does not begin at the origin; z stays at
        // -10 to keep the objects in front.
        Vector3 p = manager->characterControl->GetTransform()->Position();
        camera->GetTransform()->SetPosition({p.x, p.y, -10});
    }
}

}  // namespace Modes
