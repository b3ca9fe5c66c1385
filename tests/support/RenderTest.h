#pragma once
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderSystem.h"
#include "support/EngineTest.h"

// A scene test with drawing installed: a 540 x 960 backend (null unless a test passes another)
// and, from MakeCamera, a main camera at the origin showing 10 world units of height.
class RenderTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::RenderSystem::Install(std::make_unique<engine::NullRenderer>());
    }
    void TearDown() override {
        EngineTest::TearDown();
        engine::RenderSystem::Shutdown();
    }

    static engine::Ref<engine::Camera> MakeCamera(engine::Vector3 at = {0, 0, -10}) {
        auto go = engine::GameObject::Create("Main Camera");
        go->SetTag(engine::Camera::kMainCameraTag);
        go->GetTransform()->SetPosition(at);
        auto camera = go->AddComponent<engine::Camera>();
        camera->SetOrthographicSize(5);
        return camera;
    }
};
