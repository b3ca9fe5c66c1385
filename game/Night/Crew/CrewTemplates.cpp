/*
 * Builds the crew's pooled objects in code and registers one builder per "Pool/" name. Each
 * builder starts with Root, which prepares the "Player" layer, then adds the behaviour and hands
 * it references to the parts it works with. Figure holds what the player and the bots share, so a
 * change there reaches both; the doll repeats the same collider and name sizes in its own builder.
 * Small helpers make the sprites, skeletons and labels as children, so these move with their root.
 */
#include "Night/Crew/CrewTemplates.h"

#include "GameTool/Audio/AudioObjectController.h"
#include "GameTool/Palette.h"
#include "GameTool/Pooling/BasePooling.h"
#include "Night/Crew/CharacterAI.h"
#include "Night/Crew/CharacterControl.h"
#include "Night/Crew/CharacterDieController.h"
#include "Night/Crew/CharacterStraw.h"
#include "Night/Crew/CrewLevel.h"
#include "Night/Crew/PetController.h"
#include "Night/Level/LevelBuilder.h"
#include "Presentation/Rig/RigAnimationController.h"
#include "Presentation/World/OnScreenBubble.h"
#include "Presentation/World/WorldNameLabel.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/SpriteRenderer.h"

namespace Night {
using namespace engine;

namespace {
// Other heights are measured from this one: the player's arrow sits at 1.35 + 0.35 = 1.7 and the
// bot's bubble at 1.35 + 0.45 = 1.8.
constexpr float kNameHeight = 1.35f;

// The template's root; `pooled` adds the plain pooled component for roots whose own behaviour
// is not one.
Ref<GameObject> Root(const char* name, Transform* parent, bool pooled) {
    // Runs before anything else in each builder, because Figure and BuildStraw look the "Player"
    // layer up by name and need that name to exist.
    CrewLevel::SetUpLayers();
    auto go = GameObject::Create(name, parent);
    if (pooled) go->AddComponent<GameTool::BasePooling>();
    return go;
}

Ref<SpriteRenderer> Sprite(Transform* parent, const char* name, const char* sprite, Vector3 at, Vector3 scale,
                           Color color, const char* layer, int order = 0) {
    auto go = GameObject::Create(name, parent);
    go->GetTransform()->SetLocalPosition(at);
    go->GetTransform()->SetLocalScale(scale);
    auto r = go->AddComponent<SpriteRenderer>();
    r->SetSprite(sprite);
    r->SetColor(color);
    r->SetSortingLayerName(layer);
    r->SetSortingOrder(order);
    return r;
}

// A world skeleton on its own child, initialised at once so that the first skin and animation
// land on the spot.
Ref<SkeletonAnimation> Skeleton(Transform* parent, const std::string& data, const char* layer) {
    auto go = GameObject::Create("Skeleton", parent);
    auto skeleton = go->AddComponent<SkeletonAnimation>(data);
    skeleton->SetSortingLayerName(layer);
    skeleton->Instance().Initialize(false);
    return skeleton;
}

// Puts the controller on the skeleton's own object rather than on the root, then binds it to that
// skeleton.
Ref<GameTool::RigAnimationController> Rig(const Ref<SkeletonAnimation>& skeleton) {
    auto rig = skeleton->GetGameObject()->AddComponent<GameTool::RigAnimationController>();
    rig->ChangeRigSkeleton(skeleton);
    return rig;
}

// The name above a figure: a dark outline pass, then the white name, which steps clear of the
// names of figures standing by.
std::array<Ref<TextMesh>, 2> NameLabel(Transform* parent, float height, float size) {
    std::array<Ref<TextMesh>, 2> labels;
    for (int pass = 0; pass < 2; ++pass) {
        auto tag = GameObject::Create(pass ? "Name" : "NameShadow", parent);
        tag->GetTransform()->SetLocalPosition({pass ? 0.f : 0.03f, height - (pass ? 0.f : 0.03f), 0});
        auto label = tag->AddComponent<TextMesh>();
        label->SetFontStyle(FontStyle::Bold);
        label->SetCharacterSize(size);
        label->SetColor(pass ? Color::White() : GameTool::Palette::Outline);
        label->SetSortingLayerName("UI");
        labels[size_t(pass)] = label;
    }
    // Only the front label, index 1, gets a WorldNameLabel; index 0 is reached through its outline
    // reference. Code that looks for the component must therefore start from index 1, as
    // BuildPlayer does.
    labels[1]->GetGameObject()->AddComponent<GameTool::WorldNameLabel>()->outline = labels[0];
    return labels;
}

// What every crew figure has: tag and layer, body, collider, animator, sound, shadow, skeleton
// and name.
void Figure(const Ref<GameObject>& go, CharacterManager& figure, RigidbodyType2D bodyType) {
    go->SetTag("Player");
    go->SetLayer(LayerMask::NameToLayer("Player"));
    Rigidbody2DDef def;
    def.bodyType = bodyType;
    def.gravityScale = 0;
    def.constraints = kFreezeRotation;
    def.linearDrag = 8;  // the player stops soon after the input does
    figure.rb2D = go->AddComponent<Rigidbody2D>();
    figure.rb2D->Apply(def);
    // The circle is small and raised by 0.25, so it covers the lower part of the figure from 0.05
    // below the root to 0.55 above it.
    auto box = go->AddComponent<CircleCollider2D>();
    box->SetRadius(0.3f);
    box->SetOffset({0, 0.25f});
    figure.myBox = box;
    figure.animator = go->AddComponent<Animator>("Character");
    go->AddComponent<AudioSource>();
    figure.audioControl = go->AddComponent<GameTool::AudioObjectController>();
    figure.shadow = Sprite(go->GetTransform(), "Shadow", "Circle", {0, -0.05f, 0}, {0.8f, 0.3f, 1},
                           Color::FromBytes(0, 0, 0, 110), "Character", -1)
                        ->GetGameObject();
    // The skeleton must exist before the next line, which attaches the animation controller to its
    // object.
    figure.skeleton = Skeleton(go->GetTransform(), CrewLevel::kCrewSkeleton, "Character");
    figure.animationControl = Rig(figure.skeleton);
    figure.nameDisplay = NameLabel(go->GetTransform(), kNameHeight, 0.4f);
}

Ref<GameObject> BuildPlayer(Transform* parent) {
    auto go = Root("Character_Control", parent, true);
    auto figure = go->AddComponent<CharacterControl>();
    Figure(go, *figure, RigidbodyType2D::Dynamic);
    auto light = GameObject::Create("PlayerLight", go->GetTransform())->AddComponent<Light2D>();
    light->pointLightInnerRadius = 2.5f;
    light->pointLightOuterRadius = 3.5f;
    light->GetTransform()->SetLocalPosition({0, 0.5f, 0});
    figure->lightBodyNormal = light;
    // The negative y scale mirrors the triangle vertically.
    figure->arrowDisplay = Sprite(go->GetTransform(), "Arrow", "Triangle", {0, kNameHeight + 0.35f, 0}, {0.28f, -0.2f, 1},
                                  GameTool::Palette::Green, "UI")
                               ->GetGameObject();
    // Makes a hidden, see-through disc around the figure. Sorting order -2 puts it beneath the
    // shadow, which has -1 in the same layer. The alpha of 60 / 255 is about 0.24, so the floor
    // stays visible through it.
    auto warning = [&](const char* name, Color color) {
        auto marker = Sprite(go->GetTransform(), name, "Circle", {0, 0.5f, 0}, {1.6f, 1.6f, 1}, color, "Character", -2);
        marker->GetGameObject()->SetActive(false);
        return marker->GetGameObject();
    };
    figure->warningBlue = warning("WarningBlue", GameTool::Palette::Diamond.WithAlpha(60 / 255.f));
    figure->warningRed = warning("WarningRed", GameTool::Palette::Red.WithAlpha(60 / 255.f));
    figure->nameDisplay[1]->GetGameObject()->GetComponent<GameTool::WorldNameLabel>()->keepsPlace = true;
    return go;
}

Ref<GameObject> BuildBot(Transform* parent) {
    auto go = Root("Character_AI", parent, true);
    auto figure = go->AddComponent<CharacterAI>();
    // Bots walk their path agent, which moves the transform: their body follows it.
    Figure(go, *figure, RigidbodyType2D::Kinematic);
    figure->rb2D->SetReportKinematicContacts(true);  // so it bumps into door leaves and walls
    PathAgentDef agent;
    agent.maxSpeed = 5.5f;
    agent.endReachedDistance = 0.3f;
    agent.repathDistance = 0.5f;
    figure->pathAgent = go->AddComponent<PathAgent>();
    figure->pathAgent->Apply(agent);
    // A second collider besides the circle from Figure. It starts disabled, so a fresh bot
    // collides with its circle alone until the box is enabled through boxCollision.
    auto solid = go->AddComponent<BoxCollider2D>();
    solid->SetSize({0.5f, 0.5f});
    solid->SetOffset({0, 0.25f});
    solid->SetEnabled(false);
    figure->boxCollision = solid;
    // A mask of every layer except the walls: the complement clears just that one bit. If the wall
    // layer were 3, for example, bit 3 would be 0 and all the others 1.
    figure->layerComunicate = ~LayerMask::Bit(LevelBuilder::kWallLayer);
    auto bubble = GameObject::Create("Bubble", go->GetTransform());
    bubble->GetTransform()->SetLocalPosition({0.55f, kNameHeight + 0.45f, 0});
    bubble->GetTransform()->SetLocalScale({0.9f, 0.9f, 1});
    figure->textSkeleton = bubble->AddComponent<SkeletonAnimation>("UI/SpeechBubble");
    figure->textSkeleton->SetSortingLayerName("UI");
    figure->textSkeleton->Instance().Initialize(false);
    auto onScreen = bubble->AddComponent<GameTool::OnScreenBubble>();  // the panel, on its bone
    onScreen->size = {0.66f, 0.46f};
    onScreen->centre = {0, 0.35f};
    return go;
}

// Unlike the crew figures, a pet gets no collider and keeps the default tag and layer, so it takes
// no part in collisions. Its kinematic body is moved by code and not by forces.
Ref<GameObject> BuildPet(Transform* parent) {
    auto go = Root("Pet", parent, false);
    go->GetTransform()->SetLocalScale({1, 1, 1});
    auto pet = go->AddComponent<PetController>();
    pet->moveSpeed = 0.2f;  // keeps close to a running owner
    Rigidbody2DDef def;
    def.bodyType = RigidbodyType2D::Kinematic;
    def.gravityScale = 0;
    pet->myBody = go->AddComponent<Rigidbody2D>();
    pet->myBody->Apply(def);
    Sprite(go->GetTransform(), "Shadow", "Circle", {0, -0.03f, 0}, {0.45f, 0.16f, 1}, Color::FromBytes(0, 0, 0, 100),
           "Character", -1);
    auto skeleton = Skeleton(go->GetTransform(), "Pets/Pet_0", "Character");
    pet->animationControl = Rig(skeleton);
    return go;
}

Ref<GameObject> BuildStraw(Transform* parent) {
    // CharacterStraw is itself a BasePooling, so Root is told not to add another one.
    auto go = Root("CharacterStraw", parent, false);
    // The doll carries the same tag, layer and circle as a crew figure, so a search by any of
    // these finds it too. These values have to change together with those in Figure.
    go->SetTag("Player");
    go->SetLayer(LayerMask::NameToLayer("Player"));
    auto straw = go->AddComponent<CharacterStraw>();
    Rigidbody2DDef def;
    def.bodyType = RigidbodyType2D::Kinematic;
    def.gravityScale = 0;
    go->AddComponent<Rigidbody2D>()->Apply(def);
    auto box = go->AddComponent<CircleCollider2D>();
    box->SetRadius(0.3f);
    box->SetOffset({0, 0.25f});
    straw->myBox = box;
    straw->ske_animation = Skeleton(go->GetTransform(), "Crew/Straw", "Character");
    // Keeps the front label, the one that holds the reference to its outline.
    straw->txtName = NameLabel(go->GetTransform(), kNameHeight, 0.4f)[1];
    return go;
}

// The body has neither collider nor rigid body, only a skeleton and its controller. It is drawn in
// the "Object" sorting layer, while living figures use "Character".
Ref<GameObject> BuildBody(Transform* parent) {
    auto go = Root("CharacterDie", parent, false);
    auto body = go->AddComponent<CharacterDieController>();
    body->animationController = Rig(Skeleton(go->GetTransform(), "Crew/CharacterDie", "Object"));
    return go;
}

// A purely visual stain of two flattened circles. It has no behaviour of its own, so Root adds the
// plain pooled component. An alpha of 220 / 255, about 0.86, lets a little of the ground show
// through.
Ref<GameObject> BuildBlood(Transform* parent) {
    auto go = Root("Blood", parent, true);
    Sprite(go->GetTransform(), "Splat", "Circle", {0, 0, 0}, {0.7f, 0.35f, 1},
           GameTool::Palette::Blood.WithAlpha(220 / 255.f), "Ground", 5);
    Sprite(go->GetTransform(), "Drop", "Circle", {0.32f, 0.12f, 0}, {0.16f, 0.1f, 1},
           GameTool::Palette::Blood.WithAlpha(220 / 255.f), "Ground", 5);
    return go;
}
}  // namespace

void CrewTemplates::RegisterTemplates() {
    auto add = [](const char* name, Templates::Builder builder) {
        // A name that is already registered keeps its builder. Calling this again therefore
        // changes nothing, and a template registered earlier under the same name takes precedence.
        if (!Templates::Has(name)) Templates::Register(name, std::move(builder));
    };
    // These names are the lookup keys for the templates, so renaming one means changing each place
    // that asks for it. Registering only stores the builder; the objects are made when it is
    // called with a parent.
    add("Pool/Character_Control", BuildPlayer);
    add("Pool/Character_AI", BuildBot);
    add("Pool/Pet", BuildPet);
    add("Pool/CharacterStraw", BuildStraw);
    add("Pool/CharacterDie", BuildBody);
    add("Pool/Blood", BuildBlood);
}

}  // namespace Night
