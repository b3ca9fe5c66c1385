/*
 * Creates the splash scene's camera, moon and title directly in code, with none of them parented
 * to another. Only the title is returned, so the caller gets no handle to the other two.
 */
#include "GameTool/Screens/SplashView.h"

#include "GameTool/Palette.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"

namespace GameTool {

engine::Ref<engine::GameObject> BuildSplashView() {
    auto camera = engine::GameObject::Create("Main Camera");
    camera->SetTag(engine::Camera::kMainCameraTag);
    // The camera stands back on z, since the moon and the title both lie at z 0.
    camera->GetTransform()->SetPosition({0, 0, -10});
    auto cam = camera->AddComponent<engine::Camera>();
    cam->SetOrthographicSize(5);
    cam->SetBackgroundColor(Palette::Night);

    auto moon = engine::GameObject::Create("Moon");
    moon->GetTransform()->SetPosition({1.3f, 2.6f, 0});
    auto moonSprite = moon->AddComponent<engine::SpriteRenderer>();
    moonSprite->SetSprite("Moon");
    // The moon and the title share the same depth, so their sorting layers, Background here and UI
    // for the title, decide which is drawn in front.
    moonSprite->SetSortingLayerName("Background");

    auto title = engine::GameObject::Create("Title");
    title->GetTransform()->SetPosition({0, 0.4f, 0});
    auto text = title->AddComponent<engine::TextMesh>();
    text->SetText("Night Crew");
    text->SetFontSize(64);
    text->SetFontStyle(engine::FontStyle::Bold);
    text->SetColor(Palette::Gold);
    text->SetSortingLayerName("UI");
    return title;
}

}  // namespace GameTool
