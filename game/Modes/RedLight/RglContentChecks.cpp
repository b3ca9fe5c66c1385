/*
 * Tests the race's song table and the doll's skeleton and puts what is wrong into a content
 * report. AddChecks registers both tests under the path of the file they read; the tests share no
 * state, so either can run first. A file that cannot be read ends its test at once, while smaller
 * faults are gathered so that one run names them all.
 */
#include "Modes/RedLight/RglContentChecks.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "Modes/RedLight/RedLightRules.h"
#include "engine/audio/AudioBank.h"
#include "engine/core/Resources.h"
#include "engine/rig/SkeletonDataLoader.h"

namespace Modes {

namespace {
constexpr const char* kDollAnimations[] = {"idle", "turn", "turn_back", "attack"};

void CheckSongs(GameTool::ContentReport& report) {
    // Declared before the early returns, so the kind reaches the report even when no song does.
    report.ProvideKind("audio clip");
    auto bank = engine::AudioBank::Load(RedLightRules::kSongTable);
    if (!bank) {
        report.Add(RedLightRules::kSongTable, "", "the red-light songs cannot be read");
        return;
    }
    // The table is read again as plain JSON to list its clip names, which are then looked up in
    // the bank. Parsing without exceptions gives a discarded value on bad text, which the object
    // test below catches.
    auto text = engine::Resources::LoadText(RedLightRules::kSongTable);
    auto json = nlohmann::json::parse(text.value_or("{}"), nullptr, false);
    if (!json.is_object() || !json.contains("clips") || !json["clips"].is_object() || json["clips"].empty()) {
        report.Add(RedLightRules::kSongTable, "clips", "the red-light race has no songs");
        return;
    }
    for (const auto& [name, recipe] : json["clips"].items()) {
        auto clip = bank->Clip(name);
        if (clip == nullptr || clip->Length() <= 0) {
            report.Add(RedLightRules::kSongTable, "clips." + name, "a song must last more than 0 s");
            continue;
        }
        report.Provide("audio clip", name);
    }
}

void CheckDoll(GameTool::ContentReport& report) {
    std::string file = std::string("skeletons/") + RglContentChecks::kDollSkeleton + ".json";
    auto data = engine::SkeletonDataLoader::Load(RglContentChecks::kDollSkeleton);
    if (data == nullptr) {
        report.Add(file, "", "the watching doll's skeleton cannot be read");
        return;
    }
    for (const char* name : kDollAnimations)
        if (data->FindAnimation(name) == nullptr)
            report.Add(file, "animations", "the watching doll needs \"" + std::string(name) + "\"");
    // The event is looked for only when the animation exists, so a missing one is reported once,
    // by the loop above.
    if (const auto* attack = data->FindAnimation("attack")) {
        bool event = std::any_of(attack->events.begin(), attack->events.end(), [](const auto& e) { return e.name == "attack"; });
        if (!event) report.Add(file, "animations.attack", "needs an \"attack\" event: the doll's victims would never die");
    }
}
}  // namespace

void RglContentChecks::AddChecks(GameTool::ContentCheck& check) {
    check.Add(RedLightRules::kSongTable, CheckSongs);
    check.Add(std::string("skeletons/") + kDollSkeleton + ".json", CheckDoll);
}

}  // namespace Modes
