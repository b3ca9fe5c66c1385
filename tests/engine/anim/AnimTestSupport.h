/*
 * Gives the animation tests an animator on a scene object, with a recorder beside it for the calls
 * its events make. A test builds the animator from JSON text, names the methods to listen for,
 * advances the animator by frames or by direct updates, and reads the recorded calls in the order
 * they came.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorControllerLoader.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "support/EngineTest.h"

// Records the named calls animation events make on its object.
class CallRecorder : public engine::Behaviour {
public:
    struct Call {
        std::string method;
        engine::MethodArg arg;
        long frame;
    };

    void Listen(const std::string& method) {
        RegisterMethod(method, [this, method](const engine::MethodArg& arg) {
            calls.push_back({method, arg, engine::Time::FrameCount()});
        });
    }
    std::vector<std::string> Methods() const {
        std::vector<std::string> out;
        for (auto& c : calls) out.push_back(c.method);
        return out;
    }

    std::vector<Call> calls;
};

// A scene test with an animator on an object "Actor" running a controller given as JSON text.
class AnimatorTest : public EngineTest {
protected:
    // A second call replaces actor and recorder with those of the new object, so a test that needs
    // the earlier ones must copy the references first.
    engine::Ref<engine::Animator> MakeAnimator(const std::string& json) {
        auto controller = engine::AnimatorControllerLoader::Parse(json, "test.json", "Test");
        EXPECT_NE(controller, nullptr) << "the test controller must parse";
        actor = engine::GameObject::Create("Actor");
        recorder = actor->AddComponent<CallRecorder>();
        auto animator = actor->AddComponent<engine::Animator>();
        animator->SetController(controller);
        return animator;
    }

    engine::Ref<engine::GameObject> actor;
    engine::Ref<CallRecorder> recorder;
};
