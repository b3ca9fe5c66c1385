#pragma once
#include <cstdint>

// The process-wide settings the game's tests change, by name. Fixtures change them through a
// SettingsGuard (support/SettingsGuard.h), which puts each back as it found it.
namespace TestSettings {

// Engine settings (engine::Application::Setting; a run takes them from its command line).
inline constexpr const char* kDataDir = "data-dir";            // the save folder
inline constexpr const char* kDeviceId = "device-id";          // the device id that names and keys the save files
inline constexpr const char* kRemoteConfig = "remote-config";  // a file of remote values over the authored defaults
inline constexpr const char* kEditor = "editor";               // "1": the editor's fake ads, earned at once
inline constexpr const char* kOffline = "offline";             // given: no network

// Environment variables.
inline constexpr const char* kContentDirEnv = "NC_CONTENT_DIR";  // the content folder (ctest gives it)
inline constexpr const char* kShotsEnv = "NC_SHOTS";             // a folder for the popup tests' screenshots

// The other settings a guard records, by the name it keeps them under.
inline constexpr const char* kContentRoot = "content root";    // engine::Resources::SetRoot
inline constexpr const char* kClock = "local clock";           // engine::LocalClock::SetOverride
inline constexpr const char* kReachability = "reachability";   // engine::Reachability::SetOverride
inline constexpr const char* kAds = "ads outcome";             // engine::AdScript
inline constexpr const char* kAnalyticsFile = "analytics file output";
inline constexpr const char* kTimeScale = "time scale";
inline constexpr const char* kSeed = "random seed";
inline constexpr const char* kLogEcho = "log echo";
inline constexpr const char* kLogEnabled = "log enabled";
inline constexpr const char* kLogLevel = "log level";
inline constexpr const char* kHeadless = "headless";
inline constexpr const char* kLostQuery = "task night lost query";  // Tasks::TaskNight::SetLostQuery

// The stand-in ad networks' modes (engine::AdScript::SetMode).
inline constexpr const char* kAdsFill = "fill";
inline constexpr const char* kAdsNoFill = "nofill";
inline constexpr const char* kAdsAsked = "asked";  // the window's default: only what a player asks for fills
inline constexpr const char* kAdsDecline = "decline";

// The seed of the shared generator in scene tests.
inline constexpr uint32_t kSceneSeed = 1234;

}  // namespace TestSettings
