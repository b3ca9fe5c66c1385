#include "ScriptCommands.h"

#include <charconv>

#include "engine/core/StateDump.h"
#include "engine/input/InputFeed.h"
#include "engine/input/KeyCode.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UiAutomation.h"

namespace app {
namespace {
bool Number(const std::string& text, float& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

std::string Key(const std::vector<std::string>& a) {
    if (a.size() != 2) return "needs a key name and down, up or tap";
    auto key = engine::ParseKeyCode(a[0]);
    if (!key) return "no key named " + a[0];
    if (a[1] == "down") engine::InputFeed::KeyDown(*key);
    else if (a[1] == "up") engine::InputFeed::KeyUp(*key);
    else if (a[1] == "tap") engine::InputFeed::KeyTap(*key);
    else return "needs down, up or tap, got " + a[1];
    return {};
}

std::string Axis(const std::vector<std::string>& a) {
    float x, y;
    if (a.size() != 2 || !Number(a[0], x) || !Number(a[1], y)) return "needs two numbers X Y";
    engine::InputFeed::SetAxisOverride(x, y);
    return {};
}

std::string Pointer(const std::vector<std::string>& a) {
    float x, y;
    if (a.size() != 3 || !Number(a[1], x) || !Number(a[2], y)) return "needs down, move or up and two numbers X Y";
    if (a[0] == "down") engine::InputFeed::PointerDown({x, y});
    else if (a[0] == "move") engine::InputFeed::PointerMove({x, y});
    else if (a[0] == "up") engine::InputFeed::PointerUp({x, y});
    else return "needs down, move or up, got " + a[0];
    return {};
}

// `click NAME` or `click A/B/C`; a name may contain spaces.
std::string Click(const std::vector<std::string>& a) {
    if (a.empty()) return "needs the name (or path A/B/C) of a button";
    std::string name = a[0];
    for (size_t i = 1; i < a.size(); ++i) name += " " + a[i];
    return engine::UiAutomation::Click(name);
}

std::string Dump(const std::vector<std::string>& a) {
    if (a.size() != 1) return "needs a file name";
    return engine::StateDump::WriteTo(a[0]) ? std::string() : "cannot write " + a[0];
}
std::string Screenshot(const std::vector<std::string>& a) {
    if (a.size() != 1) return "needs a file name";
    return engine::RenderSystem::SaveScreenshot(a[0]) ? std::string() : "cannot write the screenshot " + a[0];
}
}  // namespace

void ScriptCommands::Install(ScriptRunner& runner) {
    runner.SetHandler("key", Key);
    runner.SetHandler("axis", Axis);
    runner.SetHandler("pointer", Pointer);
    runner.SetHandler("click", Click);
    runner.SetHandler("dump", Dump);
    runner.SetHandler("screenshot", Screenshot);
}

}  // namespace app
