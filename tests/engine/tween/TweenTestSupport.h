#pragma once
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "support/EngineTest.h"

// A plain value to tween, and a linear 0.5 s tween of it (30 frames of the fixed clock).
class TweenTest : public EngineTest {
protected:
    engine::Tween TweenValue(float end, float seconds = 0.5f) {
        return engine::Tween::To([this] { return value; }, [this](float v) { value = v; }, end, seconds)
            .SetEase(engine::Ease::Linear);
    }
    engine::Ref<engine::Transform> MakeTransform(engine::Vector3 position = {}) {
        auto go = engine::GameObject::Create("Tweened");
        go->GetTransform()->SetPosition(position);
        return go->GetTransform();
    }

    float value = 0;
    std::vector<std::string> calls;
};
