// One off-screen frame at 540 x 960: 500 sprites of the basic shapes (some turned, some sliced)
// and 50 world text labels, drawn through the main camera with visibility tests and sorting.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"

namespace {
using namespace engine;

void BuildScene() {
    auto cam = GameObject::Create("Main Camera");
    cam->SetTag(Camera::kMainCameraTag);
    cam->GetTransform()->SetPosition({0, 0, -10});
    cam->AddComponent<Camera>()->SetOrthographicSize(5);
    const char* shapes[] = {"Square", "Circle", "RoundedRect", "Triangle", "Ring", "Arrow", "Button", "Panel"};
    const char* layers[] = {"Background", "Default", "Object", "Character", "Effect"};
    for (int i = 0; i < 500; ++i) {
        auto go = GameObject::Create("Sprite" + std::to_string(i));
        go->GetTransform()->SetPosition({Random::Range(-2.8f, 2.8f), Random::Range(-5.f, 5.f), 0});
        if (i % 3 == 0) go->GetTransform()->SetLocalRotation(Random::Range(0.f, 360.f));
        float scale = Random::Range(0.3f, 1.2f);
        go->GetTransform()->SetLocalScale({scale, scale, 1});
        auto sprite = go->AddComponent<SpriteRenderer>();
        sprite->SetSprite(shapes[i % 8]);
        sprite->SetColor({Random::Value(), Random::Value(), Random::Value(), 1});
        sprite->SetSortingLayerName(layers[i % 5]);
        sprite->SetSortingOrder(Random::Range(0, 10));
        if (i % 8 >= 6) {
            sprite->SetDrawMode(SpriteRenderer::DrawMode::Sliced);
            sprite->SetSize({2, 0.8f});
        }
    }
    for (int i = 0; i < 50; ++i) {
        auto go = GameObject::Create("Label" + std::to_string(i));
        go->GetTransform()->SetPosition({Random::Range(-2.f, 2.f), Random::Range(-4.5f, 4.5f), 0});
        auto text = go->AddComponent<TextMesh>();
        text->SetText("Crew " + std::to_string(i));
        text->SetFontSize(30 + i % 4 * 10);
        text->SetSortingLayerName("UI");
    }
}

void BM_RenderFrame(benchmark::State& state) {
    Log::SetEcho(false);
    Application::Reset();
    Application::SetHeadless(true);
    Random::Seed(7);
    RenderSystem::Install(std::make_unique<OffscreenRenderer>(540, 960));
    BuildScene();
    Application::Step(2);  // textures made, starts run
    for (auto _ : state) Application::Frame(Application::kHeadlessFrame);
    state.counters["frames/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    Application::Reset();
    RenderSystem::Shutdown();
}
BENCHMARK(BM_RenderFrame)->Unit(benchmark::kMillisecond);
}  // namespace
