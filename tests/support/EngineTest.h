#pragma once
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Templates.h"

// Fixture for scene tests: a clean engine on the fixed 1/60 s clock with a seeded generator. The
// template registry is put back as the test found it (tests that set up again inside a loop go
// back to the registry before their first set-up).
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!templates_) templates_ = engine::Templates::Save();
        engine::Log::SetEcho(false);
        engine::Log::SetEnabled(true);
        engine::Application::Reset();
        engine::Application::SetHeadless(true);
        engine::Random::Seed(1234);
    }
    void TearDown() override {
        engine::Application::Reset();
        engine::Templates::Restore(*templates_);
    }

    static void Frames(int n) { engine::Application::Step(n); }

private:
    std::optional<engine::Templates::Snapshot> templates_;
};
