/*
 * Builds a line-up of monsters for viewing and plays the same clip on all of them in step.
 * RegisterScene stores a builder that sets up the camera, backdrop, monsters, labels and crew
 * figure when the scene is made. It hands each monster's skeleton to the MonsterDemoScene
 * component, whose Update then changes the clips by the clock. The crew figure is not on that list
 * and keeps its idle clip.
 */
#include "Monsters/Base/MonsterDemoScene.h"

#include <array>
#include <cmath>

#include "GameTool/Palette.h"
#include "GameTool/LayerName.h"
#include "GameTool/PersistentRoot.h"
#include "Monsters/Hunters/BossHunter.h"
#include "Monsters/Base/MonsterTemplates.h"
#include "Presentation/Rig/MixSkinManager.h"
#include "Presentation/Rig/RigController.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/core/Log.h"
#include "engine/time/Time.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"

namespace Monsters {
using namespace engine;

namespace {
// The order of the show. Nine clips of 2 s each make a round of 18 s.
constexpr std::array<const char*, 9> kClips{"walk", "run", "attack", "scan", "attack_miss",
                                            "run_carry", "jump", "idle", "lose"};
struct Place {
    const char* key;
    const char* label;
    Vector2 at;
};
// Positions are relative to the middle of the view; the builder shifts them to where the camera
// stands.
constexpr std::array<Place, 6> kPlaces{{{"BossQuilloBirdAI", "QuilloBird", {-1.9f, 2.6f}},
                                        {"BossSivvyAI", "Sivvy", {1.9f, 2.6f}},
                                        {"BossKrondoBrontAI", "KrondoBront", {-1.9f, -0.9f}},
                                        {"BossWobboAI", "Wobbo", {1.9f, -0.9f}},
                                        {"BossTesslaAI", "Tessla", {-1.9f, -4.4f}},
                                        {"BossCrateyAI", "Cratey", {1.9f, -4.4f}}}};

void Label(Transform* parent, const std::string& text, Vector2 at) {
    // Pass 0 makes the outline-coloured copy, 0.03 to the right and below; pass 1 makes the white
    // text at the exact spot.
    for (int pass = 0; pass < 2; ++pass) {
        auto go = GameObject::Create(pass ? "Label" : "LabelShadow", parent);
        go->GetTransform()->SetPosition({at.x + (pass ? 0.f : 0.03f), at.y - (pass ? 0.f : 0.03f), 0});
        auto mesh = go->AddComponent<TextMesh>();
        mesh->SetText(text);
        mesh->SetFontStyle(FontStyle::Bold);
        mesh->SetCharacterSize(0.4f);
        mesh->SetColor(pass ? Color::White() : GameTool::Palette::Outline);
        mesh->SetSortingLayerName("UI");
    }
}
// The blood night's level as the backdrop; none when its template is missing.
Ref<GameObject> DemoLevel() {
    const char* name = "Levels/Level_2";
    if (!Templates::Has(name)) {
        Log::Error(std::string("MonsterDemoScene: no level template ") + name);
        return {};
    }
    return Templates::Instantiate(name);
}
}  // namespace

void MonsterDemoScene::RegisterScene() {
    SceneManager::RegisterScene("MonsterDemoScene", [](Scene&) {
        GameTool::PersistentRoot::Ensure();
        GameTool::LayerName::NameLevelLayers();
        // Without gravity, physics bodies cannot fall out of the line-up.
        Physics2D::SetGravity({0, 0});
        auto managers = GameObject::Create("Managers");
        // Created only when no instance exists, so a manager that is already running is not
        // doubled.
        if (!GameTool::MixSkinManager::IsInstanceValid())
            GameObject::Create("MixSkinManager", managers->GetTransform())->AddComponent<GameTool::MixSkinManager>();
        auto camera = GameObject::Create("Main Camera");
        camera->SetTag("MainCamera");
        camera->GetTransform()->SetPosition({-0.5f, -0.5f, -10});
        auto view = camera->AddComponent<Camera>();
        view->SetBackgroundColor(GameTool::Palette::Night);
        view->SetOrthographicSize(6.5f);

        auto level = DemoLevel();
        // Without a backdrop the parent is null, and the figures and labels are created with no
        // parent.
        Transform* parent = level != nullptr ? level->GetTransform() : nullptr;
        auto demo = GameObject::Create("MonsterDemoScene")->AddComponent<MonsterDemoScene>();
        for (const Place& place : kPlaces) {
            auto go = MonsterTemplates::Build(place.key, parent);
            // The camera is centred on (-0.5, -0.5), so the same shift keeps the grid symmetrical:
            // x -1.9 becomes -2.4 and 1.9 becomes 1.4, both 1.9 from the centre.
            Vector2 at{place.at.x - 0.5f, place.at.y - 0.5f};
            go->GetTransform()->SetPosition({at.x, at.y, 0});
            // A still line-up: the hunting and the path agent stay off.
            go->GetComponent<BossHunter>()->SetEnabled(false);
            go->GetComponent<PathAgent>()->SetEnabled(false);
            demo->figures.push_back(go->GetComponent<BossHunter>()->ske_animation);
            Label(parent, place.label, {at.x, at.y - 0.45f});
        }
        // A crew figure for scale.
        auto crew = GameObject::Create("Crew", parent);
        crew->GetTransform()->SetPosition({-0.5f, 0.3f, 0});
        crew->GetTransform()->SetLocalScale({0.8f, 0.8f, 1});
        auto figure = crew->AddComponent<SkeletonAnimation>("Crew/Character");
        figure->SetSortingLayerName("Character");
        // Initialised here and not on a later frame, because the skin and the clip are applied to
        // the skeleton right below.
        figure->Instance().Initialize(false);
        GameTool::RigController::MixSkin(*figure, {"Char/B3"});
        GameTool::RigController::PlayAnim(*figure, 0, "idle", true, 1);
        Label(parent, "Crew", {-0.5f, -0.15f});
    });
}

void MonsterDemoScene::Update() {
    // The clock starts at the first Update, so time spent building the scene does not shorten the
    // first clip.
    if (startedAt_ < 0) startedAt_ = Time::Now();
    // At 5 s, floor(5 / 2) = 2 selects "attack"; at 19 s, 9 % 9 = 0 starts again with "walk".
    int clip = int(std::floor((Time::Now() - startedAt_) / kClipTime)) % int(kClips.size());
    // Plays a clip only when the index changes; otherwise it would restart on each frame. shown_
    // begins at -1, so the first frame always plays one.
    if (clip == shown_) return;
    shown_ = clip;
    for (auto& figure : figures)
        if (figure != nullptr && figure->IsValid()) GameTool::RigController::PlayAnim(*figure, 0, kClips[size_t(clip)], true, 1);
}

}  // namespace Monsters
