/*
 * Builds the monster table in two passes: every row is read into the list, then rows without a
 * usable kind are removed. Lookups compare the kind and not the position, because removal can
 * shift rows.
 */
#include "Data/Tables/BossResourceData.h"

#include "GameTool/Content/TableRules.h"

namespace GameTool {

BossResourceData BossResourceData::Load(ContentReport* report) {
    BossResourceData data;
    TableReader reader(kFile, report);
    if (!reader.Open()) return data;
    for (const TableRow& row : reader.Rows("listBossResource")) {
        BossResourceInfo info;
        // An unreadable kind leaves the optional empty and is stored as None, which marks the row
        // for removal below.
        std::optional<BossType> kind = row.TryEnum<BossType>("bossType");
        info.bossType = kind.value_or(BossType::None);
        info.mainSkeletonDataAsset = row.Reference("skeleton", "mainSkeletonDataAsset");
        info.fearSkeletonDataAsset = row.Reference("skeleton", "fearSkeletonDataAsset");
        // An empty optional does not equal None, so this message is only for rows that really say
        // None.
        if (kind == BossType::None) row.Problem("bossType", "None is not a monster kind; row skipped");
        data.listBossResource.push_back(std::move(info));
    }
    auto& rows = data.listBossResource;
    // Runs before the removal, while list positions still match the order in which the rows were
    // read.
    TableRules::ExpectUniqueKeys(reader, "listBossResource", "bossType", rows, &BossResourceInfo::bossType);
    std::erase_if(rows, [](const BossResourceInfo& r) { return r.bossType == BossType::None; });
    // None is exempt here, as its rows have just been erased.
    TableRules::ExpectEveryKey<BossType>(reader, "listBossResource", rows, &BossResourceInfo::bossType,
                                         {BossType::None});
    return data;
}

const BossResourceInfo* BossResourceData::GetBossResourceInfo(BossType bossType) const {
    return TableRules::FirstWith(listBossResource, bossType, &BossResourceInfo::bossType);
}

}  // namespace GameTool
