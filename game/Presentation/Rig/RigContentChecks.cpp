/*
 * Loads the skeleton files under the skeletons folder with the game's own loader and turns what
 * the loader logs into report entries. The walk also looks up each sprite that the skins attach
 * and remembers which names loaded. A second pass takes the list from RigNameRequirements and uses
 * those remembered names to tell a skeleton whose contents can be compared from one that can't.
 */
#include "Presentation/Rig/RigContentChecks.h"

#include <filesystem>
#include <set>

#include "Presentation/Rig/RigNameRequirements.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/rig/SkeletonDataLoader.h"

namespace GameTool {
namespace {
void CheckNames(ContentReport& report, const std::string& file, const engine::SkeletonData& data,
                const RigNameRequirement& need) {
    // Events are pooled over all animations, so a required event passes when any one clip carries
    // it.
    std::set<std::string> events;
    for (const auto& animation : data.animations)
        for (const auto& e : animation.events) events.insert(e.name);
    for (const auto& name : need.animations)
        if (!data.FindAnimation(name)) report.Add(file, "animations", "no animation named " + name);
    for (const auto& name : need.events)
        if (!events.count(name)) report.Add(file, "events", "no keyframe event named " + name);
    for (const auto& name : need.skins)
        if (!data.FindSkin(name)) report.Add(file, "skins", "no skin named " + name);
}
}  // namespace

void RigContentChecks::CheckSkeletons(ContentReport& report) {
    std::error_code ec;
    std::filesystem::path root = engine::Resources::Path("skeletons");
    std::set<std::string> loaded;
    // An empty cache makes each Load below do its work again, so its messages fall inside the
    // capture.
    engine::SkeletonDataLoader::ClearCache();
    // With the error_code overloads a folder that can't be opened sets ec instead of throwing: the
    // body is skipped and the requirements pass still runs.
    for (auto it = std::filesystem::recursive_directory_iterator(root, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (it->path().extension() != ".json") continue;
        // skeletons/Pets/Pet_0.json becomes "Pets/Pet_0"; generic_string keeps forward slashes, as
        // the requirement names have.
        std::string name = std::filesystem::relative(it->path(), root).replace_extension().generic_string();
        std::string file = engine::SkeletonDataLoader::PathOf(name);
        engine::LogCapture capture;
        auto data = engine::SkeletonDataLoader::Load(name);
        for (auto& line : capture.Lines())
            if (engine::Log::IsProblem(line.level)) report.Add(file, "", line.text);
        if (!data) continue;
        loaded.insert(name);
        report.Provide("skeleton", name);
        // A set, so a sprite shared by several skins is reported once per file.
        std::set<std::string> sprites;
        for (const auto& skin : data->skins)
            for (const auto& [slot, attachment] : skin->Attachments()) sprites.insert(attachment.sprite);
        for (const auto& sprite : sprites)
            if (!engine::SpriteLibrary::Has(sprite)) report.Add(file, "skins", "no sprite named " + sprite);
    }
    for (const RigNameRequirement& need : RigNameRequirements::ForGame()) {
        std::string file = engine::SkeletonDataLoader::PathOf(need.skeleton);
        if (!loaded.count(need.skeleton)) {
            // A file that exists but did not load is left to the messages the walk captured.
            if (!engine::Resources::Exists(file)) report.Add(file, "", "missing: the game asks for this skeleton");
            continue;
        }
        CheckNames(report, file, *engine::SkeletonDataLoader::Load(need.skeleton), need);
    }
}

void RigContentChecks::AddChecks(ContentCheck& check) { check.Add("skeletons", CheckSkeletons); }

}  // namespace GameTool
