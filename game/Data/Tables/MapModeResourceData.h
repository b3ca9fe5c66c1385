#pragma once
#include <vector>

#include "Data/Tables/InfoMap.h"
#include "GameTool/Content/ContentReport.h"

namespace GameTool {

// The nights in night order (row n is night n), the coming-soon nights last: statistics records
// are reached both by night number and by row index, and the challenge reels rely on the order.
class MapModeResourceData {
public:
    static constexpr const char* kFile = "tables/maps.json";

    std::vector<InfoMap> ListInfoMap;

    static MapModeResourceData Load(ContentReport* report = nullptr);

    // The first row of that night, or null.
    const InfoMap* GetInfoMap(ModeGameType mode) const;
    // The row at that index, or null when the index is outside the table.
    const InfoMap* GetInfoMap(int index) const;
    // The position of that row object in the table; -1 when it is not one of its rows.
    int IndexOfMap(const InfoMap* info) const;
    // The position of the night's row; -1 when the night has none.
    int IndexOfMapWithNight(int indexNight) const;
    // The night's row, or null.
    const InfoMap* GetInfoMapWithNight(int indexNight) const;
};

}  // namespace GameTool
