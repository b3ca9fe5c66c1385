/*
 * Loads the nights and converts between night number, row index and row pointer. Loading reads the
 * rows in order, then checks that keys match positions and that coming-soon nights close the list.
 * The night lookups chain together: a night is searched by its stored key, the found row's address
 * is turned into an index, and the index leads back to the row. A missing night passes through
 * that chain as null, then -1, then null.
 */
#include "Data/Tables/MapModeResourceData.h"

#include "GameTool/Content/TableRules.h"

namespace GameTool {
namespace {
InfoMap ReadInfoMap(const TableRow& row, size_t index) {
    InfoMap info;
    // The fallback night is the one whose value equals the row's index.
    info.modeGameType = row.Enum("modeGameType", static_cast<ModeGameType>(index));
    info.ModeIMG = row.Reference("sprite", "ModeIMG");
    info.modeImgChallenge = row.Reference("sprite", "modeImgChallenge");
    info.ModeText = row.NonEmptyText("ModeText", "the mode's name");
    info.isUnlockFree = row.Bool("isUnlockFree");
    info.isMostPlayer = row.Bool("isMostPlayer");
    info.isCommingSoon = row.Bool("isCommingSoon");
    info.isSkipCheckUnlockFirst = row.Bool("isSkipCheckUnlockFirst");
    return info;
}

// Once a coming-soon row is seen the flag stays set, so every playable row after it is reported.
// With flags no, yes, no, no, rows 2 and 3 are named.
void ExpectComingSoonLast(const TableReader& reader, const std::vector<InfoMap>& rows) {
    bool comingSoonSeen = false;
    for (size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].isCommingSoon) comingSoonSeen = true;
        else if (comingSoonSeen)
            reader.Problem(TableRules::Field("ListInfoMap", i, "isCommingSoon"),
                           "a playable night after a coming-soon one; coming-soon nights must come last");
    }
}
}  // namespace

MapModeResourceData MapModeResourceData::Load(ContentReport* report) {
    MapModeResourceData data;
    TableReader reader(kFile, report);
    if (!reader.Open()) return data;
    for (const TableRow& row : reader.Rows("ListInfoMap")) {
        // Registered before the push, when the list size is still this row's index.
        reader.Provide("map index", std::to_string(data.ListInfoMap.size()));
        data.ListInfoMap.push_back(ReadInfoMap(row, data.ListInfoMap.size()));
    }
    auto& rows = data.ListInfoMap;
    TableRules::ExpectKeyAtPosition(reader, "ListInfoMap", "modeGameType", rows, &InfoMap::modeGameType);
    TableRules::ExpectAtLeast(reader, "ListInfoMap", rows, engine::EnumCount<ModeGameType>(), "one row per night");
    ExpectComingSoonLast(reader, rows);
    return data;
}

const InfoMap* MapModeResourceData::GetInfoMap(ModeGameType mode) const {
    return TableRules::FirstWith(ListInfoMap, mode, &InfoMap::modeGameType);
}

const InfoMap* MapModeResourceData::GetInfoMap(int index) const {
    // The sign is tested before the cast to size_t, where -1 would become a huge index.
    if (index < 0 || index >= static_cast<int>(ListInfoMap.size())) return nullptr;
    return &ListInfoMap[static_cast<size_t>(index)];
}

// Compares addresses, not contents: a copy of a row, a row of another loaded table or null gives
// -1.
int MapModeResourceData::IndexOfMap(const InfoMap* info) const {
    for (size_t i = 0; i < ListInfoMap.size(); ++i)
        if (&ListInfoMap[i] == info) return static_cast<int>(i);
    return -1;
}

int MapModeResourceData::IndexOfMapWithNight(int indexNight) const {
    // The cast selects the overload that searches by night; a plain int would be taken as a row
    // index.
    return IndexOfMap(GetInfoMap(static_cast<ModeGameType>(indexNight)));
}

const InfoMap* MapModeResourceData::GetInfoMapWithNight(int indexNight) const {
    // The int result selects the overload by index, which turns -1 into null.
    return GetInfoMap(IndexOfMapWithNight(indexNight));
}

}  // namespace GameTool
