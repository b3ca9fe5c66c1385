/*
 * Assembles the example scene and opens its first screen. The builder creates the persistent root,
 * the camera and the canvas with its managers, then the component whose Start pushes the menu.
 */
#include "GameTool/Demo/DemoSceneManager.h"

#include "GameTool/PersistentRoot.h"
#include "GameTool/Screens/CanvasManager.h"
#include "GameTool/Screens/CanvasPrefManager.h"
#include "GameTool/Screens/ToastMgr.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiBuilder.h"

namespace GameTool {

void DemoSceneManager::RegisterScene() {
    engine::SceneManager::RegisterScene("DemoScene", [](engine::Scene&) {
        GameTool::PersistentRoot::Ensure();
        auto camera = engine::GameObject::Create("Main Camera");
        camera->SetTag("MainCamera");
        camera->AddComponent<engine::Camera>()->SetBackgroundColor(engine::Color::FromBytes(18, 20, 32));
        auto canvas = engine::ui::MakeCanvas("Canvas");
        canvas.Add<CanvasPrefManager>();
        canvas.Add<CanvasManager>();
        // Comes last so that the CanvasManager that Start asks for has already been added to the
        // canvas.
        engine::GameObject::Create("DemoSceneManager")->AddComponent<DemoSceneManager>();
    });
}

void DemoSceneManager::Start() {
    // Without a CanvasManager the scene still starts, but no menu appears.
    if (auto canvas = CanvasManager::Instance()) canvas->Push(eUIName::DemoMenu);
}

}  // namespace GameTool
