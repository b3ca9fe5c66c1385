#pragma once
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/GameObject.h"
#include "support/EngineTest.h"

// A clean engine on the null audio backend, with clips of known lengths.
class AudioTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::AudioSystem::Install(std::make_unique<engine::NullAudioBackend>());
    }

    static engine::NullAudioBackend& Device() { return *engine::AudioSystem::NullBackend(); }

    // A silent clip `seconds` long at 1000 samples per second.
    static engine::AudioClipPtr Clip(const std::string& name, double seconds) {
        return engine::AudioClip::FromSamples(name, std::vector<float>(size_t(seconds * 1000), 0.f), 1000);
    }

    static engine::Ref<engine::AudioSource> Source(const std::string& name = "Speaker") {
        return engine::GameObject::Create(name)->AddComponent<engine::AudioSource>();
    }
};
