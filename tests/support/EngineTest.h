#pragma once
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

// Fixture for scene tests: a clean engine on the fixed 1/60 s clock with a seeded generator.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::Log::SetEnabled(true);
        engine::Application::Reset();
        engine::Application::SetHeadless(true);
        engine::Random::Seed(1234);
    }
    void TearDown() override { engine::Application::Reset(); }

    static void Frames(int n) { engine::Application::Step(n); }
};
