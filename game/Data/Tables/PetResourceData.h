#pragma once
#include <vector>

#include "Data/Tables/PetResourceInfo.h"
#include "GameTool/Content/ContentReport.h"

namespace GameTool {

// The pets in id order (row k is pet k); bots draw a pet id from [0, row count).
class PetResourceData {
public:
    static constexpr const char* kFile = "tables/pets.json";
    // The remote pet lists and the home preview use pets 0 to 8.
    static constexpr int kPetCount = 9;

    std::vector<PetResourceInfo> listPetResource;

    static PetResourceData Load(ContentReport* report = nullptr);

    // The first pet with that id, or null (logged).
    const PetResourceInfo* GetPetResourceInfo(int id) const;
    // Pet row `id` as the pet shop indexes it; an id from outside the table is logged and answers row 0.
    const PetResourceInfo& PetAt(int id) const;
};

}  // namespace GameTool
