/*
 * Checks that a SettingsGuard gives back engine settings, an environment variable and a plain
 * local variable as they were before the guard first touched them. A Reading is taken straight
 * from the engine before the guard exists and again after Restore, and the two are compared, so
 * the check does not lean on the guard's own records. The same guard is then used once more, to
 * show that it records afresh after a restore and restores again when its scope ends.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "support/SettingsGuard.h"

namespace {

constexpr engine::LocalDateTime kDay{2026, 12, 27, 12, 0, 0, 361, 0};
constexpr const char* kEnv = "NC_GUARD_TEST";

// Keeps an unset variable (nullopt) apart from one set to an empty string. The value is copied
// because a later setenv or unsetenv may invalidate the pointer getenv returned.
std::optional<std::string> Env(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

// What the guard must give back, read from the engine itself.
struct Reading {
    bool hasDataDir, hasOffline;
    std::string deviceId;
    std::optional<std::string> env;
    std::string root;
    std::optional<engine::LocalDateTime> clock;
    std::optional<bool> reachable;
    bool analyticsFile;
    float countdown, timeScale;
    uint32_t seed;
    bool echo, enabled, headless;
    engine::LogLevel level;
    int flag;

    // The braces fill the members in declaration order, so a member added or moved above needs the
    // same change here; two swapped bools would still compile.
    static Reading Now(int flag) {
        return {engine::Application::HasSetting(TestSettings::kDataDir),
                engine::Application::HasSetting(TestSettings::kOffline),
                engine::Application::Setting(TestSettings::kDeviceId),
                Env(kEnv),
                engine::Resources::RootOverride(),
                engine::LocalClock::Override(),
                engine::Reachability::Override(),
                engine::AnalyticsService::FileOutput(),
                engine::AdScript::RewardedCountdown(),
                engine::Time::TimeScale(),
                engine::Random::CurrentSeed(),
                engine::Log::IsEchoing(),
                engine::Log::IsEnabled(),
                engine::Application::IsHeadless(),
                engine::Log::Level(),
                flag};
    }
    void ExpectEqual(const Reading& o) const {
        EXPECT_EQ(hasDataDir, o.hasDataDir);
        EXPECT_EQ(hasOffline, o.hasOffline);
        EXPECT_EQ(deviceId, o.deviceId);
        EXPECT_EQ(env, o.env);
        EXPECT_EQ(root, o.root);
        // Only the presence of an override is compared, not the time it holds.
        EXPECT_EQ(clock.has_value(), o.clock.has_value());
        EXPECT_EQ(reachable, o.reachable);
        EXPECT_EQ(analyticsFile, o.analyticsFile);
        EXPECT_EQ(countdown, o.countdown);
        EXPECT_EQ(timeScale, o.timeScale);
        EXPECT_EQ(seed, o.seed);
        EXPECT_EQ(echo, o.echo);
        EXPECT_EQ(enabled, o.enabled);
        EXPECT_EQ(headless, o.headless);
        EXPECT_EQ(level, o.level);
        EXPECT_EQ(flag, o.flag);
    }
};

}  // namespace

// Every setting the fixtures change comes back as it was, a setting never given included (an
// "offline" left given as "" would keep the network down for the rest of the run).
TEST(SettingsGuardTest, PutsEverySettingBackAsItWasBeforeTheFirstChange) {
    // One setting starts with a known value and the variable starts unset, so both kinds of
    // restore are covered: before holds "device-0" and nullopt.
    engine::Application::SetSetting(TestSettings::kDeviceId, "device-0");
    unsetenv(kEnv);
    int flag = 3;
    Reading before = Reading::Now(flag);
    {
        SettingsGuard settings;
        settings.Setting(TestSettings::kDataDir, "/tmp/a");
        settings.Setting(TestSettings::kDataDir, "/tmp/b");  // a second change keeps the first record
        settings.Setting(TestSettings::kOffline, "");
        // Keep records the value without changing it, so the direct write on the next line can
        // still be undone.
        settings.Keep(TestSettings::kDeviceId);
        engine::Application::SetSetting(TestSettings::kDeviceId, "device-1");  // changed behind the guard
        settings.Env(kEnv, "set");
        settings.ContentRoot("/tmp/content");
        settings.Clock(kDay);
        settings.Reachable(false);
        settings.AnalyticsFile(false);
        settings.AdMode(TestSettings::kAdsDecline);
        settings.RewardedCountdown(1);
        settings.TimeScale(0);
        settings.Seed(99);
        // Negating what was read before makes these three real changes whatever state the run
        // started in.
        settings.LogEcho(!before.echo);
        settings.LogEnabled(!before.enabled);
        settings.Headless(!before.headless);
        settings.LogLevel(engine::LogLevel::Debug);
        // The guard writes to this variable again when it restores, so flag is declared outside
        // the guard's scope and outlives it.
        settings.Value(flag, 7);
        EXPECT_EQ(flag, 7);
        EXPECT_EQ(engine::Application::Setting(TestSettings::kDataDir), "/tmp/b");
        EXPECT_FALSE(engine::Reachability::IsReachable());
        // Reading has no member for the ad mode, so it is checked through AdScript here and again
        // after Restore.
        EXPECT_FALSE(engine::AdScript::For("any").earn);
        settings.Restore();
        Reading::Now(flag).ExpectEqual(before);
        EXPECT_TRUE(engine::AdScript::For("any").earn);

        settings.Setting(TestSettings::kDataDir, "/tmp/c");  // recorded again after a restore
    }
    EXPECT_FALSE(engine::Application::HasSetting(TestSettings::kDataDir));  // the guard's end restores too
}
