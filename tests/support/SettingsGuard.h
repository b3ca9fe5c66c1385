#pragma once
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/device/LocalClock.h"
#include "engine/net/Reachability.h"
#include "engine/services/AnalyticsService.h"
#include "engine/services/ads/AdScript.h"
#include "engine/time/Time.h"
#include "support/TestSettings.h"

// Changes the process-wide settings a test needs and records each the first time it changes it,
// so that Restore() (a fixture's tear-down, or the guard's end) puts every one back as it was, in
// reverse order. A test may change a recorded setting again as it likes; Keep records one that a
// test changes by itself.
//
//   settings.Setting(TestSettings::kDataDir, folder.Path());
//   settings.Clock(kNow);
//   settings.Value(SplashSceneManager::canShowProfile, false);
class SettingsGuard {
public:
    SettingsGuard() = default;
    SettingsGuard(const SettingsGuard&) = delete;
    SettingsGuard& operator=(const SettingsGuard&) = delete;
    ~SettingsGuard() { Restore(); }

    // An engine setting; Keep records it as it is now (given or not).
    void Setting(const std::string& key, const std::string& value) {
        Keep(key);
        engine::Application::SetSetting(key, value);
    }
    void Keep(const std::string& key) {
        std::optional<std::string> old;
        if (engine::Application::HasSetting(key)) old = engine::Application::Setting(key);
        Undo(key, [key, old] {
            if (old) engine::Application::SetSetting(key, *old);
            else engine::Application::ClearSetting(key);
        });
    }
    // An environment variable; nullopt unsets it.
    void Env(const std::string& name, const std::optional<std::string>& value) {
        std::optional<std::string> old;
        if (const char* now = std::getenv(name.c_str())) old = now;
        Undo("env " + name, [name, old] { SetEnv(name, old); });
        SetEnv(name, value);
    }
    void ContentRoot(const std::string& folder) {
        Undo(TestSettings::kContentRoot, [old = engine::Resources::RootOverride()] { engine::Resources::SetRoot(old); });
        engine::Resources::SetRoot(folder);
    }
    void Clock(std::optional<engine::LocalDateTime> now) {
        Undo(TestSettings::kClock, [old = engine::LocalClock::Override()] { engine::LocalClock::SetOverride(old); });
        engine::LocalClock::SetOverride(now);
    }
    void Reachable(std::optional<bool> reachable) {
        Undo(TestSettings::kReachability, [old = engine::Reachability::Override()] { Force(old); });
        Force(reachable);
    }
    void AnalyticsFile(bool on) {
        Undo(TestSettings::kAnalyticsFile, [old = engine::AnalyticsService::FileOutput()] {
            engine::AnalyticsService::SetFileOutput(old);
        });
        engine::AnalyticsService::SetFileOutput(on);
    }
    // The stand-in ad networks' answers. They come back as a freshly reset engine has them (where
    // every scene test starts), with the rewarded countdown as it was.
    void AdMode(const std::string& mode) {
        KeepAds();
        engine::AdScript::SetMode(mode);
    }
    void AdDefault(const engine::AdAnswer& answer) {
        KeepAds();
        engine::AdScript::SetDefault(answer);
    }
    void AdUnit(const std::string& unitId, const engine::AdAnswer& answer) {
        KeepAds();
        engine::AdScript::SetForUnit(unitId, answer);
    }
    void RewardedCountdown(float seconds) {
        KeepAds();
        engine::AdScript::SetRewardedCountdown(seconds);
    }
    void TimeScale(float scale) {
        Undo(TestSettings::kTimeScale, [old = engine::Time::TimeScale()] { engine::Time::SetTimeScale(old); });
        engine::Time::SetTimeScale(scale);
    }
    void Seed(uint32_t seed) {
        Undo(TestSettings::kSeed, [old = engine::Random::CurrentSeed()] { engine::Random::Seed(old); });
        engine::Random::Seed(seed);
    }
    void LogEcho(bool echo) {
        Undo(TestSettings::kLogEcho, [old = engine::Log::IsEchoing()] { engine::Log::SetEcho(old); });
        engine::Log::SetEcho(echo);
    }
    void LogEnabled(bool enabled) {
        Undo(TestSettings::kLogEnabled, [old = engine::Log::IsEnabled()] { engine::Log::SetEnabled(old); });
        engine::Log::SetEnabled(enabled);
    }
    void LogLevel(engine::LogLevel shown) {
        Undo(TestSettings::kLogLevel, [old = engine::Log::Level()] { engine::Log::SetLevel(old); });
        engine::Log::SetLevel(shown);
    }
    void Headless(bool headless) {
        Undo(TestSettings::kHeadless, [old = engine::Application::IsHeadless()] { engine::Application::SetHeadless(old); });
        engine::Application::SetHeadless(headless);
    }
    // A switch of the game kept in a static (a flag, a hook a test injects); KeepValue records
    // one that the game itself changes while a test runs.
    template <class T, class V>
    void Value(T& variable, V&& value) {
        KeepValue(variable);
        variable = std::forward<V>(value);
    }
    template <class T>
    void KeepValue(T& variable) {
        Undo("value " + std::to_string(reinterpret_cast<uintptr_t>(&variable)), [&variable, old = variable] { variable = old; });
    }
    // Records a setting by name with the step that puts it back (once: a later call is ignored).
    void Undo(const std::string& name, std::function<void()> undo) {
        if (recorded_.insert(name).second) undo_.push_back(std::move(undo));
    }

    void Restore() {
        while (!undo_.empty()) {
            auto undo = std::move(undo_.back());
            undo_.pop_back();
            undo();
        }
        recorded_.clear();
    }

private:
    static void SetEnv(const std::string& name, const std::optional<std::string>& value) {
        if (value) setenv(name.c_str(), value->c_str(), 1);
        else unsetenv(name.c_str());
    }
    static void Force(std::optional<bool> reachable) {
        if (reachable) engine::Reachability::SetOverride(*reachable);
        else engine::Reachability::ClearOverride();
    }
    void KeepAds() {
        Undo(TestSettings::kAds, [countdown = engine::AdScript::RewardedCountdown()] {
            engine::AdScript::SetMode(TestSettings::kAdsFill);
            engine::AdScript::SetRewardedCountdown(countdown);
        });
    }

    std::set<std::string> recorded_;
    std::vector<std::function<void()>> undo_;
};
