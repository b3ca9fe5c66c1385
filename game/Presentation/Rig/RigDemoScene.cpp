/*
 * Registers a scene that is built wholly in code and then runs its two moving parts. The
 * registered function makes the camera, the managers, the room, the figures and the currency bar
 * in that order, and last the RigDemoScene component, to which it hands the running figure. The
 * managers have to come before the figures, because Figure sends skins and animations through
 * MixSkinManager. Once the scene runs, Start launches the coin reward and Update moves the runner
 * from side to side.
 */
#include "Presentation/Rig/RigDemoScene.h"

#include "Data/Profile/GameData.h"
#include "GameTool/Palette.h"
#include "GameTool/Pooling/PoolingManager.h"
#include "GameTool/Content/TextData.h"
#include "Data/Profile/DemoPurse.h"
#include "Presentation/Effects/AddItemEffectManager.h"
#include "Presentation/Rig/MixSkinManager.h"
#include "Presentation/Rig/RigAnimationController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"

namespace GameTool {
namespace {
using engine::Color;
using engine::GameObject;
using engine::Vector3;


// Sorting orders in this scene form layers: the room's boxes at -20 and -19, figure shadows at 1,
// figures around 10 and name tags at 20 and 21.
void Box(const char* name, Vector3 at, engine::Vector2 size, Color color, int order) {
    auto go = GameObject::Create(name);
    go->GetTransform()->SetPosition(at);
    auto sprite = go->AddComponent<engine::SpriteRenderer>();
    sprite->SetSprite("Square");
    // Sliced mode lets SetSize give the box its dimensions while the transform keeps a scale of 1.
    sprite->SetDrawMode(engine::SpriteRenderer::DrawMode::Sliced);
    sprite->SetSize(size);
    sprite->SetColor(color);
    sprite->SetSortingOrder(order);
}

// The text is drawn twice to give it a drop shadow. Pass 0 is the outline colour, moved 0.02 right
// and down; pass 1 is white, unmoved and one sorting step higher. At height 1.38 the shadow sits
// at (0.02, 1.36) and the name at (0, 1.38).
void NameTag(engine::Transform* parent, const std::string& text, float height) {
    for (int pass = 0; pass < 2; ++pass) {
        auto go = GameObject::Create(pass ? "Name" : "NameShadow", parent);
        go->GetTransform()->SetLocalPosition({pass ? 0.f : 0.02f, height - (pass ? 0.f : 0.02f), 0});
        auto label = go->AddComponent<engine::TextMesh>();
        label->SetText(text);
        label->SetFontStyle(engine::FontStyle::Bold);
        label->SetCharacterSize(0.4f);
        label->SetColor(pass ? Color::White() : Palette::Outline);
        label->SetSortingOrder(20 + pass);
    }
}

// A figure whose skin and first animation go through the deferred operations, as game code does.
engine::Ref<engine::SkeletonAnimation> Figure(const char* name, const std::string& data, Vector3 at,
                                               std::vector<std::string> parts, const std::string& animation,
                                               const std::string& label, float labelHeight) {
    auto go = GameObject::Create(name);
    go->GetTransform()->SetPosition(at);
    auto shadow = GameObject::Create("Shadow", go->GetTransform());
    // The label height doubles as the figure's size, so it matters even when the label is empty:
    // the pet's 0.6 gives a shadow scale of 0.42 by 0.3.
    shadow->GetTransform()->SetLocalScale({labelHeight * 0.7f, labelHeight * 0.5f, 1});
    auto shadowSprite = shadow->AddComponent<engine::SpriteRenderer>();
    shadowSprite->SetSprite("Shadow");
    shadowSprite->SetSortingOrder(1);
    auto skeleton = go->AddComponent<engine::SkeletonAnimation>(data);
    // Figures lower on the screen are drawn in front. The cast cuts towards zero: y 1.05 gives 10
    // - 2 = 8, y 0.35 gives 10, and y -1.85 gives 10 + 3 = 13. Values must stay between the
    // shadows' 1 and the name tags' 20.
    skeleton->SetSortingOrder(10 - int(at.y * 2));
    auto rig = go->AddComponent<RigAnimationController>();
    rig->ChangeRigSkeleton(skeleton);
    auto manager = MixSkinManager::Instance();
    // An empty list means the figure keeps the skin it has, as the pet and the monster do. Passing
    // it on would ask for a mix of no parts, which BuildMixedSkin refuses.
    if (!parts.empty()) manager->SetSkinSkeleton(skeleton, parts);
    manager->SetAnimation(skeleton, animation, true, 1);
    if (!label.empty()) NameTag(go->GetTransform(), label, labelHeight);
    return skeleton;
}

engine::UiNode Counter(engine::Transform* bar, const char* name, engine::UiAnchors at, float x, const char* icon,
                       TextType type) {
    // The counter's icon sits where the reward effect's anchors expect it (Presentation/AddItemEffectManager).
    auto panel = engine::ui::Panel(bar, name, at, {380, 120}, "Panel").At({x, -70});
    engine::ui::Panel(panel, "Icon", engine::UiAnchors::Left(), {100, 100}, icon).At({20, 0}).RaycastTarget(false);
    auto value = engine::ui::Label(panel, "Value", "0", 60, Color::White(), engine::TextAnchor::MiddleLeft);
    // The left inset of 130 leaves room for the icon, which is 100 wide.
    value.Offsets({130, 0}, {-20, 0});
    value.Get<engine::Text>()->SetFontStyle(engine::FontStyle::Bold);
    auto counter = value.Add<TextData>();
    counter->textType = type;
    return panel;
}
}  // namespace

void RigDemoScene::RegisterScene() {
    engine::SceneManager::RegisterScene("RigDemoScene", [](engine::Scene&) {
        auto camera = GameObject::Create("Main Camera");
        camera->SetTag("MainCamera");
        camera->GetTransform()->SetPosition({0, 0, -10});
        auto cam = camera->AddComponent<engine::Camera>();
        cam->SetBackgroundColor(Palette::Night);
        // This is half the view's height, so the camera shows y from -3.2 to 3.2, and the room has
        // to fit within that.
        cam->SetOrthographicSize(3.2f);

        // The managers the figures and the flight use, when no start-up scene made them.
        auto root = GameObject::Create("Managers");
        // Each manager is tested separately, so a scene entered with only some of them alive adds
        // just the ones it lacks.
        if (!GameData::IsInstanceValid()) GameObject::Create("GameData", root->GetTransform())->AddComponent<GameData>();
        if (!PoolingManager::IsInstanceValid())
            GameObject::Create("PoolingManager", root->GetTransform())->AddComponent<PoolingManager>();
        if (!MixSkinManager::IsInstanceValid())
            GameObject::Create("MixSkinManager", root->GetTransform())->AddComponent<MixSkinManager>();
        if (!AddItemEffectManager::IsInstanceValid())
            GameObject::Create("AddItemEffectManager", root->GetTransform())->AddComponent<AddItemEffectManager>();

        Box("Floor", {0, -0.4f, 0}, {3.2f, 4.6f}, Palette::Floor, -20);
        Box("WallTop", {0, 1.95f, 0}, {3.2f, 0.12f}, Palette::WallTop, -19);
        Box("Rug", {0, -1.85f, 0}, {3.0f, 0.9f}, Color::FromBytes(0x31, 0x38, 0x52), -19);

        // The scale is set on the figure's root after it is built, so its child shadow shrinks to
        // 0.7 with it.
        Figure("Wobbo", "Monsters/Wobbo", {0.95f, 1.05f, 0}, {}, "idle", "", 1.8f)->GetTransform()->SetLocalScale({0.7f, 0.7f, 1});
        Figure("Dancer", "Crew/Character", {-0.95f, 0.35f, 0}, {"Char/B3"}, "dance_2", "Chef", 1.38f);
        Figure("Guard", "Crew/Character", {0.75f, -0.55f, 0}, {"Char/B12"}, "idle", "Pilot", 1.38f);
        auto pet = Figure("Pup", "Pets/Pet_0", {1.28f, -0.8f, 0}, {}, "idle_smile", "", 0.6f);
        // Two parts are mixed into one skin here, the body and the piece carried in the run_bird
        // clip. The reference is kept because Update moves this figure.
        auto runner = Figure("Runner", "Crew/Character", {0, -1.85f, 0}, {"Char/A7", "Bird/I2"}, "run_bird",
                             "Cyan", 1.38f);

        auto canvas = engine::ui::MakeCanvas("Canvas");
        auto bar = engine::ui::Group(canvas, "CurrencyBar");
        // The two counters mirror each other: 50 units in from the left corner, and -50 from the
        // right one.
        Counter(bar, "CoinCounter", engine::UiAnchors::TopLeft(), 50, "Icons/Coin", TextType::Coin);
        Counter(bar, "DiamondCounter", engine::UiAnchors::TopRight(), -50, "Icons/Diamond", TextType::Diamond);
        auto caption = engine::ui::Panel(canvas, "Caption", engine::UiAnchors::Bottom(), {960, 130}, "Panel").At({0, 120});
        engine::ui::Label(caption, "Text", "Skins from parts, named animations", 44, Palette::Gold);

        auto demo = GameObject::Create("RigDemoScene")->AddComponent<RigDemoScene>();
        demo->GetGameObject()->AddComponent<DemoPurse>();
        // The runner is assigned after the component exists, which is why Update accepts an empty
        // reference.
        demo->runner = runner;
    });
}

void RigDemoScene::Start() {
    // Curved paths show the stream of coins best in a still picture.
    ItemEffectDef def;
    def.typeEffect = ItemEffectDef::TypeEffect::Type1;
    if (!AddItemEffectManager::IsInstanceValid()) return;
    // The badge is moved before the reward is shown, so it already has its place when the effect
    // begins.
    auto effects = AddItemEffectManager::Instance();
    // The amount badge pops up in the free space between the figures.
    if (effects->posRewardUI != nullptr) effects->posRewardUI->SetAnchoredPosition({-200, -60});
    effects->ShowItemsUI(ItemResourceType::Coin, coinReward, def);
}

void RigDemoScene::Update() {
    if (runner == nullptr) return;
    engine::Transform* t = runner->GetTransform();
    Vector3 p = t->Position();
    // Scaling by the frame time keeps the speed independent of the frame rate: at 1.6 units per
    // second, a frame of 0.02 seconds moves the runner 0.032 units.
    p.x += direction_ * runSpeed * engine::Time::DeltaTime();
    // The limits are measured from world x 0, where the scene also places the runner, not from
    // wherever it happened to start.
    if (p.x > runHalfWidth || p.x < -runHalfWidth) direction_ = -direction_;
    t->SetPosition(p);
    // Only the skeleton is mirrored, by 1 or -1. Flipping the transform instead would turn the
    // name tag's text backwards too.
    if (auto* skeleton = runner->GetSkeleton()) skeleton->SetScaleX(direction_);
}

}  // namespace GameTool
