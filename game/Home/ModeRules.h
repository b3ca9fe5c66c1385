#pragma once
#include <vector>

#include "Data/Tables/InfoMap.h"

namespace GameTool {

// The lookups a mode card shares with the home screen: the remote price lists and mode order
// read safely, and the "previous mode" a card waits for.
class ModeRules {
public:
    // Which rows may stand as a card's previous mode.
    enum class PreviousFilter {
        Display,  // not coming soon, not skipping the first-unlock check
        Click,    // the same, and not free
    };

    // The price at that table index. A list shorter than the table uses its last entry; an empty
    // list or a negative index is free (0). Each fault is logged.
    static int PriceAt(const std::vector<int>& prices, int index, const char* listName);

    // The table index of the previous mode of the row at `index`: the last row before it that
    // passes the filter, else the row just before it; -1 for the first row (no previous mode).
    static int PreviousIndex(const std::vector<InfoMap>& rows, int index, PreviousFilter filter);

    // The table rows the home screen's cards show, in screen order: the remote order's entries
    // that name a row of the table (others are skipped, logged; a row named twice shows once),
    // then, when the remote list is short, the table's remaining rows in table order; at most
    // `cards` entries.
    static std::vector<int> CardOrder(const std::vector<int>& remoteOrder, int tableRows, int cards);
};

}  // namespace GameTool
