/*
 * Registers a small scene in which a joystick moves a marker, and is also the component that does
 * the moving. The scene builder creates the camera, hint, marker and canvas, then hands the
 * joystick to the marker's component. From there Update reads the stick every frame, while a state
 * dump section named "marker" exposes the position from Awake until OnDestroy.
 */
#include "GameTool/ControlsDemoScene.h"

#include "GameTool/SingleJoystick.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StateDump.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/time/Time.h"
#include "engine/ui/UiBuilder.h"

namespace GameTool {

void ControlsDemoScene::RegisterScene() {
    engine::SceneManager::RegisterScene("ControlsDemoScene", [](engine::Scene&) {
        using namespace engine;
        auto camera = GameObject::Create("Main Camera");
        camera->SetTag("MainCamera");
        camera->GetTransform()->SetPosition({0, 0, -10});
        camera->AddComponent<Camera>()->SetBackgroundColor(Color::FromBytes(30, 36, 56));
        auto hint = GameObject::Create("Hint");
        hint->GetTransform()->SetPosition({0, 3.6f});
        auto text = hint->AddComponent<TextMesh>();
        text->SetText("Drag the stick or use the arrow keys");
        text->SetColor(Color::FromBytes(200, 206, 224));

        auto marker = GameObject::Create("Marker");
        auto sprite = marker->AddComponent<SpriteRenderer>();
        sprite->SetSprite("Circle");
        sprite->SetColor(Color::FromBytes(246, 196, 69));
        // Sits on the marker itself, so Update moves the marker's own transform.
        auto demo = marker->AddComponent<ControlsDemoScene>();

        auto canvas = ui::MakeCanvas("Canvas");
        auto base = ui::Panel(canvas, "Joystick", UiAnchors::BottomLeft(), {360, 360}, "Ring", Color(1, 1, 1, 0.55f))
                        .At({260, 330});
        // The knob ignores raycasts so that a press on it reaches the base, which carries the
        // joystick.
        ui::Panel(base, "Knob", UiAnchors::Center(), {170, 170}, "Circle", Color(1, 1, 1, 0.85f)).RaycastTarget(false);
        demo->joystick = base.Add<SingleJoystick>();
        demo->joystick->canDrag = true;
        demo->joystick->joystickStaysInFixedPosition = true;
    });
}

void ControlsDemoScene::Awake() {
    // The dump callback holds a Ref instead of a bare this, so it can tell when the component is
    // gone and answer a null JSON value.
    engine::Ref<ControlsDemoScene> self(this);
    engine::StateDump::AddSection("marker", [self] {
        nlohmann::ordered_json j;
        if (self == nullptr) return j;
        engine::Vector3 p = self->GetTransform()->Position();
        j["x"] = p.x;
        j["y"] = p.y;
        return j;
    });
}

void ControlsDemoScene::Update() {
    if (joystick == nullptr) return;
    engine::Vector3 input = joystick->GetInput();
    // Scaling by frame time makes speed a rate per second: at speed 5, an input of 1 over a 0.02 s
    // frame moves 0.1 units.
    GetTransform()->Translate(input * (speed * engine::Time::DeltaTime()));
}

// The name must match the one given in Awake, or the section would stay registered.
void ControlsDemoScene::OnDestroy() { engine::StateDump::RemoveSection("marker"); }

}  // namespace GameTool
