/*
 * Turns the remotely supplied price list and mode order, which may be short or faulty, into values
 * a mode card can use, and finds the row a card waits for. The three functions are static and keep
 * no state; bad input ends in a fallback value, not a failure.
 */
#include "Home/ModeRules.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"

namespace GameTool {

int ModeRules::PriceAt(const std::vector<int>& prices, int index, const char* listName) {
    if (index < 0 || prices.empty()) {
        engine::Log::Warning(std::string("ModeRules: ") + listName + " has no price for mode " + std::to_string(index) +
                             "; it is free");
        return 0;
    }
    if (size_t(index) < prices.size()) return prices[size_t(index)];
    // With prices {0, 50, 80}, index 5 takes 80.
    engine::Log::Warning(std::string("ModeRules: ") + listName + " has " + std::to_string(prices.size()) +
                         " prices; mode " + std::to_string(index) + " takes the last one");
    return prices.back();
}

int ModeRules::PreviousIndex(const std::vector<InfoMap>& rows, int index, PreviousFilter filter) {
    if (index < 1) return -1;
    // The clamp keeps the reads inside `rows` when `index` lies past its end.
    int last = std::min(index, int(rows.size()));
    int candidate = index - 1;
    for (int i = 0; i < last; ++i) {
        const InfoMap& row = rows[size_t(i)];
        bool passes = !row.isCommingSoon && !row.isSkipCheckUnlockFirst;
        if (filter == PreviousFilter::Click) passes = passes && !row.isUnlockFree;
        // A later match overwrites an earlier one, so the nearest passing row wins: for index 3
        // with only row 0 passing, the result is 0.
        if (passes) candidate = i;
    }
    return candidate;
}

std::vector<int> ModeRules::CardOrder(const std::vector<int>& remoteOrder, int tableRows, int cards) {
    std::vector<int> order;
    auto listed = [&](int row) { return std::find(order.begin(), order.end(), row) != order.end(); };
    for (int row : remoteOrder) {
        if (int(order.size()) >= cards) break;
        if (row < 0 || row >= tableRows) {
            engine::Log::Warning("ModeRules: the mode order names row " + std::to_string(row) +
                                 ", which the map table does not have; skipped");
            continue;
        }
        if (listed(row)) {
            engine::Log::Warning("ModeRules: the mode order names row " + std::to_string(row) + " twice");
            continue;
        }
        order.push_back(row);
    }
    // For remote order {2, 9, 2}, 4 table rows and 3 cards, the first loop leaves {2} and this one
    // gives {2, 0, 1}.
    for (int row = 0; row < tableRows && int(order.size()) < cards; ++row)
        if (!listed(row)) order.push_back(row);
    return order;
}

}  // namespace GameTool
