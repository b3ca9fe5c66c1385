/*
 * Loads the pets, registers their ids and offers lookup by stored id or by row position. Rows are
 * kept as read, and the checks after the loop compare ids with positions, because PetAt never
 * looks at the id field.
 */
#include "Data/Tables/PetResourceData.h"

#include "GameTool/Content/TableRules.h"

namespace GameTool {

PetResourceData PetResourceData::Load(ContentReport* report) {
    PetResourceData data;
    TableReader reader(kFile, report);
    if (!reader.Open()) return data;
    for (const TableRow& row : reader.Rows("listPetResource")) {
        PetResourceInfo info;
        // A row's fallback id is its position, so the first pet falls back to 0.
        info.id = row.Int("id", static_cast<int>(data.listPetResource.size()));
        info.icon = row.Reference("sprite", "icon");
        info.mainSkeletonDataAsset = row.Reference("skeleton", "mainSkeletonDataAsset");
        info.name = row.NonEmptyText("name", "a name");
        // Registers the id as text, under a kind of its own apart from the skin ids.
        reader.Provide("pet id", std::to_string(info.id));
        data.listPetResource.push_back(std::move(info));
    }
    TableRules::ExpectKeyAtPosition(reader, "listPetResource", "id", data.listPetResource, &PetResourceInfo::id);
    TableRules::ExpectAtLeast(reader, "listPetResource", data.listPetResource, kPetCount, "the game's pet ids");
    return data;
}

// Finds a pet even when its row is out of place, unlike PetAt.
const PetResourceInfo* PetResourceData::GetPetResourceInfo(int id) const {
    return TableRules::FirstWithOrLog(listPetResource, id, &PetResourceInfo::id, "pet", kFile);
}

const PetResourceInfo& PetResourceData::PetAt(int id) const {
    return TableRules::AtOrFallback(listPetResource, id, "Pet id", std::string(kFile) + " listPetResource");
}

}  // namespace GameTool
