#pragma once
#include <vector>

#include "Data/Tables/SkinResourceInfo.h"
#include "GameTool/Content/ContentReport.h"

namespace GameTool {

// The player skins and the bot skins, each list in id order (row k is skin k).
class SkinResourceData {
public:
    static constexpr const char* kFile = "tables/skins.json";
    // The shop, the bots and the remote skin lists use player skins 0 to 27; bots wear 0 to 27.
    static constexpr int kPlayerSkinCount = 28;
    static constexpr int kBotSkinCount = 28;

    std::vector<SkinResourceInfo> listSkinResource;
    std::vector<SkinResourceInfo> listSkinBot;

    // Problems are logged and, with a report, collected; a missing file gives empty lists.
    static SkinResourceData Load(ContentReport* report = nullptr);

    // The first player skin with that id, or null (logged); bot skins are not searched.
    const SkinResourceInfo* GetSkinResourceInfo(int id) const;
    // Player skin row `id` as the shop indexes it; an id from outside the list is logged and
    // answers row 0.
    const SkinResourceInfo& SkinAt(int id) const;
    const SkinResourceInfo& BotSkinAt(int id) const;
};

}  // namespace GameTool
