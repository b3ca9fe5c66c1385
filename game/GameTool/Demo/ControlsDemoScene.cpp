/*
 * Builds a scene in code and then steers a marker through it. RegisterScene gives the scene
 * manager a builder that creates the camera, the marker and the canvas, and ties the stick to the
 * component on the marker. Each frame Update moves the marker by the stick's input, then
 * KeepOnScreen pulls it back into the camera's view. Awake and OnDestroy bracket the lifetime of
 * the "marker" section in the state dump.
 */
#include "GameTool/Demo/ControlsDemoScene.h"

#include <algorithm>

#include "GameTool/Palette.h"
#include "GameTool/Screens/SingleJoystick.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StateDump.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "engine/ui/UiBuilder.h"

namespace GameTool {
namespace {
// The hint uses it twice: its width is -2 * 40 = -80 against the stretched anchors, and its y is
// -40 - 60 = -100.
constexpr float kSafeMargin = 40;  // canvas units on every side
}  // namespace

void ControlsDemoScene::RegisterScene() {
    engine::SceneManager::RegisterScene("ControlsDemoScene", [](engine::Scene&) {
        using namespace engine;
        auto camera = GameObject::Create("Main Camera");
        camera->SetTag("MainCamera");
        camera->GetTransform()->SetPosition({0, 0, -10});
        auto view = camera->AddComponent<Camera>();
        view->SetBackgroundColor(Palette::Panel);
        view->SetOrthographicSize(9);  // 18 units of height: room to steer
        auto marker = GameObject::Create("Marker");
        marker->GetTransform()->SetLocalScale({1.6f, 1.6f, 1});
        auto sprite = marker->AddComponent<SpriteRenderer>();
        sprite->SetSprite("Circle");
        sprite->SetColor(Palette::Gold);
        // The stick is assigned further down, once the canvas exists; Update does nothing while it
        // is null.
        auto demo = marker->AddComponent<ControlsDemoScene>();

        auto canvas = ui::MakeCanvas("Canvas");
        // The hint wraps and shrinks inside the safe margins at the top.
        ui::Label(canvas, "Hint", "Drag the stick or use the arrow keys", 52, Color::FromBytes(200, 206, 224))
            .Anchor(UiAnchors::StretchTop())
            .Size({-2 * kSafeMargin, 200})
            .At({0, -kSafeMargin - 60});
        auto base = ui::Panel(canvas, "Joystick", UiAnchors::BottomLeft(), {360, 360}, "Ring", Color(1, 1, 1, 0.55f))
                        .At({260, 330});
        // The knob takes no raycasts, so a press on it reaches the ring, which carries the
        // SingleJoystick.
        ui::Panel(base, "Knob", UiAnchors::Center(), {170, 170}, "Circle", Color(1, 1, 1, 0.85f)).RaycastTarget(false);
        demo->joystick = base.Add<SingleJoystick>();
        demo->joystick->canDrag = true;
        demo->joystick->joystickStaysInFixedPosition = true;
    });
}

void ControlsDemoScene::Awake() {
    engine::Ref<ControlsDemoScene> self(this);
    engine::StateDump::AddSection("marker", [self] {
        nlohmann::ordered_json j;
        // The dump can outlive the marker; the section is then a null JSON value instead of a
        // position.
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
    // Scaling by the frame time keeps the pace independent of the frame rate: at speed 4, a 0.02 s
    // frame at full tilt moves 0.08 units.
    GetTransform()->Translate(input * (speed * engine::Time::DeltaTime()));
    KeepOnScreen();
}

void ControlsDemoScene::KeepOnScreen() {
    engine::Camera* camera = engine::Camera::Main();
    if (camera == nullptr) return;
    engine::Rect view = camera->WorldRect();
    engine::Vector3 p = GetTransform()->Position();
    // Stays zero without a sprite, so the marker's centre rather than its edge is held inside the
    // view.
    engine::Vector2 half{0, 0};
    if (auto sprite = GetGameObject()->GetComponent<engine::SpriteRenderer>()) {
        engine::Rect b = sprite->Bounds();
        half = {b.width * 0.5f, b.height * 0.5f};
    }
    // std::clamp is undefined when lo > hi, which happens when the sprite is larger than the view.
    // The midpoint then centres it: a view from -1 to 1 with a half size of 1.5 gives lo 0.5 and
    // hi -0.5, so 0.
    auto clamp = [](float v, float lo, float hi) { return lo <= hi ? std::clamp(v, lo, hi) : (lo + hi) * 0.5f; };
    p.x = clamp(p.x, view.x + half.x, view.x + view.width - half.x);
    p.y = clamp(p.y, view.y + half.y, view.y + view.height - half.y);
    GetTransform()->SetPosition(p);
}

void ControlsDemoScene::OnDestroy() { engine::StateDump::RemoveSection("marker"); }

}  // namespace GameTool
