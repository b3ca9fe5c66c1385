/*
 * Reads prices and counts out of lists and turns progress numbers into a fill and a text. The
 * functions keep no state, and the lookups go through At, which settles what a missing entry
 * means.
 */
#include "Home/Shop/ShopRules.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/Log.h"

namespace GameTool {

int ShopRules::At(const std::vector<int>& list, int index, int fallback, const std::string& what) {
    if (list.empty() || index < 0) {
        engine::Log::Warning("Shop: " + what + " has no entry " + std::to_string(index) + "; using " +
                             std::to_string(fallback));
        return fallback;
    }
    // For the list {1, 2, 5}, index 1 gives 2 and index 7 gives the last entry, 5. The list is
    // known not to be empty here, so size() - 1 cannot wrap.
    return list[std::min<size_t>(size_t(index), list.size() - 1)];
}

int ShopRules::LadderPrice(const std::vector<int>& ladder, int owned, int fallback, const std::string& what) {
    return At(ladder, std::max(owned, 0), fallback, what);
}

int ShopRules::CountOwned(const std::vector<int>& ids, const std::function<bool(int)>& owned) {
    int n = 0;
    for (int id : ids)
        if (owned(id)) ++n;
    return n;
}

float ShopRules::ProgressFill(float current, float needed) {
    // Written as a negated test so that a NaN goal also counts as full and is never divided by.
    if (!(needed > 0)) return 1.f;
    return std::clamp(current / needed, 0.f, 1.f);
}

std::string ShopRules::Number(float value) {
    if (!std::isfinite(value)) return "0";
    char text[32];
    std::snprintf(text, sizeof text, "%g", double(value));
    return text;
}

std::string ShopRules::ProgressText(float current, float needed) { return Number(current) + "/" + Number(needed); }

std::vector<int> ShopRules::Distinct(const std::vector<int>& ids) {
    std::vector<int> out;
    for (int id : ids)
        if (std::find(out.begin(), out.end(), id) == out.end()) out.push_back(id);
    return out;
}

}  // namespace GameTool
