#include "ScriptCommands.h"

#include <memory>

#include "NumberText.h"
#include "engine/core/EnumNames.h"
#include "engine/core/StateDump.h"
#include "engine/input/InputFeed.h"
#include "engine/input/KeyCode.h"
#include "engine/net/Reachability.h"
#include "engine/render/RenderSystem.h"
#include "engine/time/Time.h"
#include "engine/ui/UiAutomation.h"

namespace app {
namespace {
using Args = std::vector<std::string>;

std::string KeyNames() {
    std::string names;
    for (auto& [key, name] : engine::EnumEntries<engine::KeyCode>()) {
        if (key == engine::KeyCode::None) continue;
        names += (names.empty() ? "" : ", ") + std::string(name);
    }
    return names;
}

std::string Key(const Args& a) {
    if (a.size() != 2) return "needs a key name and down, up or tap";
    auto key = engine::ParseKeyCode(a[0]);
    if (!key) return "no key named " + a[0] + "; the keys are " + KeyNames();
    if (a[1] == "down") engine::InputFeed::KeyDown(*key);
    else if (a[1] == "up") engine::InputFeed::KeyUp(*key);
    else if (a[1] == "tap") engine::InputFeed::KeyTap(*key);
    else return "needs down, up or tap, got " + a[1];
    return {};
}

std::string Axis(const Args& a) {
    float x, y;
    if (a.size() != 2 || !NumberText::ParseFinite(a[0], x) || !NumberText::ParseFinite(a[1], y))
        return "needs two finite numbers X Y";
    engine::InputFeed::SetAxisOverride(x, y);
    return {};
}

// The frame a script's pointer press was fed in; a move or release fed in the same frame would be
// latched together with the press, so they wait for the next one.
struct PointerTrack {
    long pressFrame = -1;
};

bool PointerReady(const PointerTrack& track, const Args& a) {
    bool followsPress = !a.empty() && (a[0] == "move" || a[0] == "up");
    return !followsPress || track.pressFrame != engine::Time::FrameCount();
}

std::string Pointer(PointerTrack& track, const Args& a) {
    float x, y;
    if (a.size() != 3 || !NumberText::ParseFinite(a[1], x) || !NumberText::ParseFinite(a[2], y))
        return "needs down, move or up and two finite numbers X Y (canvas units, origin bottom-left)";
    if (a[0] == "down") {
        engine::InputFeed::PointerDown({x, y});
        track.pressFrame = engine::Time::FrameCount();
    } else if (a[0] == "move") {
        engine::InputFeed::PointerMove({x, y});
    } else if (a[0] == "up") {
        engine::InputFeed::PointerUp({x, y});
    } else {
        return "needs down, move or up, got " + a[0];
    }
    return {};
}

// `click NAME` or `click A/B/C`; a name may contain spaces.
std::string Click(const Args& a) {
    if (a.empty()) return "needs the name (or path A/B/C) of a button";
    std::string name = a[0];
    for (size_t i = 1; i < a.size(); ++i) name += " " + a[i];
    return engine::UiAutomation::PointerClick(name);
}
// Before the first frame the screens have no layout yet, so nothing would be where it is drawn.
bool AfterFirstFrame(const Args&) { return engine::Time::FrameCount() > 0; }

// `network on|off`: what the game's reachability test answers from now on.
std::string Network(const Args& a) {
    if (a.size() != 1 || (a[0] != "on" && a[0] != "off")) return "needs on or off";
    engine::Reachability::SetOverride(a[0] == "on");
    return {};
}

std::string Dump(const Args& a) {
    if (a.size() != 1) return "needs one file name";
    return engine::StateDump::WriteTo(a[0]) ? std::string() : "cannot write " + a[0];
}
std::string Screenshot(const Args& a) {
    if (a.size() != 1) return "needs one file name";
    return engine::RenderSystem::SaveScreenshot(a[0]) ? std::string() : "cannot write the screenshot " + a[0];
}
}  // namespace

void ScriptCommands::Install(ScriptRunner& runner) {
    auto track = std::make_shared<PointerTrack>();
    runner.SetHandler("key", Key);
    runner.SetHandler("axis", Axis);
    runner.SetHandler(
        "pointer", [track](const Args& a) { return Pointer(*track, a); },
        [track](const Args& a) { return PointerReady(*track, a); });
    runner.SetHandler("click", Click, AfterFirstFrame);
    runner.SetHandler("network", Network);
    runner.SetHandler("dump", Dump);
    runner.SetHandler("screenshot", Screenshot);
}

}  // namespace app
