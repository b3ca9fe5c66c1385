/*
 * Builds a simple crew figure in code and moves it by physics. Create assembles the object tree
 * and fills the references that the other methods use. On each fixed step the player's input is
 * gathered, overruled by the state of the night, limited in length and written to the body as a
 * velocity. The same input then picks the facing and the idle or run animation.
 */
#include "Night/Crew/CrewStandIn.h"

#include "GameTool/SingleJoystick.h"
#include "Night/GameController.h"
#include "engine/input/Input.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Light2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"

namespace Night {

engine::Ref<CrewStandIn> CrewStandIn::Create(engine::Transform* parent, engine::Vector3 position, bool player) {
    using namespace engine;
    auto go = GameObject::Create(player ? "Character_Control" : "Character_AI", parent);
    go->SetTag("Player");
    go->GetTransform()->SetPosition(position);
    auto shadow = GameObject::Create("Shadow", go->GetTransform());
    shadow->GetTransform()->SetLocalPosition({0, -0.05f, 0});
    shadow->GetTransform()->SetLocalScale({0.8f, 0.5f, 1});
    auto shadowSprite = shadow->AddComponent<SpriteRenderer>();
    shadowSprite->SetSprite("Shadow");
    shadowSprite->SetSortingLayerName("Character");
    auto figure = go->AddComponent<CrewStandIn>();
    auto visual = GameObject::Create("Skeleton", go->GetTransform());
    visual->GetTransform()->SetLocalScale({0.8f, 0.8f, 1});
    figure->skeleton = visual->AddComponent<SkeletonAnimation>("Crew/Character");
    figure->skeleton->SetSortingLayerName("Character");
    // Pass 0 is the shadow at (0.03, 1.32), pass 1 the white name at (0, 1.35); the small offset
    // makes the dark copy show at the lower right.
    for (int pass = 0; pass < 2; ++pass) {
        auto tag = GameObject::Create(pass ? "Name" : "NameShadow", go->GetTransform());
        tag->GetTransform()->SetLocalPosition({pass ? 0.f : 0.03f, 1.35f - (pass ? 0.f : 0.03f), 0});
        figure->nameTags[size_t(pass)] = tag->AddComponent<TextMesh>();
        figure->nameTags[size_t(pass)]->SetFontStyle(FontStyle::Bold);
        figure->nameTags[size_t(pass)]->SetCharacterSize(0.3f);
        figure->nameTags[size_t(pass)]->SetColor(pass ? Color::White() : Color::FromBytes(0x0B, 0x0E, 0x18));
        figure->nameTags[size_t(pass)]->SetSortingLayerName("UI");
    }
    // The view is from above, so gravity is off, and rotation is frozen to keep collisions from
    // tipping the figure over.
    Rigidbody2DDef def;
    def.gravityScale = 0;
    def.constraints = kFreezeRotation;
    def.linearDrag = 8;
    figure->body = go->AddComponent<Rigidbody2D>();
    figure->body->Apply(def);
    auto collider = go->AddComponent<CircleCollider2D>();
    collider->SetRadius(0.3f);
    collider->SetOffset({0, 0.25f});
    if (player) {
        auto light = GameObject::Create("PlayerLight", go->GetTransform())->AddComponent<Light2D>();
        light->pointLightInnerRadius = 2.5f;
        light->pointLightOuterRadius = 3.5f;
        light->GetTransform()->SetLocalPosition({0, 0.5f, 0});
    }
    return figure;
}

void CrewStandIn::SetDataInit(int id, int skin, const std::string& name, bool playerSkinSet) {
    CharacterManager::SetDataInit(id, skin, name, playerSkinSet);
    for (auto& tag : nameTags)
        if (tag != nullptr) tag->SetText(name);
}

void CrewStandIn::FixedUpdate() {
    // Figures with a non-zero id leave here, so this method never gives them a velocity.
    if (body == nullptr || !IsPlayer()) return;
    engine::Vector2 input{engine::Input::GetAxisRaw("Horizontal"), engine::Input::GetAxisRaw("Vertical")};
    if (GameController::IsInstanceValid()) {
        auto game = GameController::Instance();
        if (game->_joystick != nullptr) {
            engine::Vector3 stick = game->_joystick->GetInput();
            // A stick at rest leaves the keyboard axes in force; any deflection replaces them
            // entirely.
            if (stick.x != 0 || stick.y != 0) input = {stick.x, stick.y};
        }
        // Checked after both input sources so that neither can move the figure before the start or
        // after the end of the night.
        if (game->isWin || game->isLose || !game->startGame) input = {0, 0};
    }
    if (isDead) input = {0, 0};
    // Only longer vectors are shortened: (1, 1) becomes about (0.71, 0.71), giving 4.5 units per
    // second instead of about 6.4, while a half-tilted stick still gives 2.25.
    if (input.Magnitude() > 1) input = input.Normalized();
    body->SetVelocity(input * speed);
    bool moving = input.Magnitude() > 0.05f;
    if (moving && skeleton != nullptr)
        if (auto* rig = skeleton->GetSkeleton()) rig->SetScaleX(input.x < 0 ? -1.f : 1.f);
    // The animation is requested only when the state changes, not on every step. Any state other
    // than "idle" and "run" is left alone.
    if (state == "idle" && moving) {
        state = "run";
        PlayAnimation("run", true);
    } else if (state == "run" && !moving) {
        state = "idle";
        PlayAnimation("idle", true);
    }
}

}  // namespace Night
