#pragma once
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/Application.h"
#include "engine/core/Templates.h"
#include "support/SettingsGuard.h"

// Fixture for scene tests: a clean engine on the fixed 1/60 s clock with a seeded generator. The
// settings a fixture or test changes go through `settings`, which puts them back on tear-down,
// after the engine reset (so that what the reset tears down still sees the test's settings). The
// template registry is put back as the test found it (tests that set up again inside a loop go
// back to the registry before their first set-up).
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!templates_) templates_ = engine::Templates::Save();
        settings.LogEcho(false);
        settings.LogEnabled(true);
        engine::Application::Reset();
        settings.Headless(true);
        settings.Seed(TestSettings::kSceneSeed);
    }
    void TearDown() override {
        engine::Application::Reset();
        engine::Templates::Restore(*templates_);
        settings.Restore();
    }

    static void Frames(int n) { engine::Application::Step(n); }

    SettingsGuard settings;

private:
    std::optional<engine::Templates::Snapshot> templates_;
};
